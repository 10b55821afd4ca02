#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads qingwu-guali.exe back with pefile: a GUI program whose version record, icon group and
manifest say what they should, importing only Windows' own DLLs. Usage: check_windows_exe.py EXE ICO"""
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

# The name and version the program must carry, as the top-level CMakeLists.txt declares them.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from project_version import declared  # noqa: E402

DECLARED = declared()
NAME, VERSION, SHOWN = DECLARED["name"], DECLARED["version"], DECLARED["shown"]

# DLLs that come with every Windows; "api-ms-win-*" API sets count as Windows' own too.
WINDOWS_DLLS = {
    "advapi32.dll", "authz.dll", "comdlg32.dll", "d2d1.dll", "d3d11.dll", "d3d9.dll", "dwmapi.dll",
    "dwrite.dll", "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "mpr.dll", "msvcrt.dll",
    "netapi32.dll", "ole32.dll", "oleaut32.dll", "shcore.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll", "winspool.drv",
    "ws2_32.dll", "wtsapi32.dll",
}

# Windows' KnownDLLs (Windows 10 and 11): always loaded from the system folder. Any other DLL the
# program imports is looked for in the program's own folder first; MinGW's linker (binutils 2.40)
# writes no load configuration, so the program cannot ask Windows to look in the system folder only.
KNOWN_DLLS = {
    "advapi32.dll", "clbcatq.dll", "combase.dll", "comdlg32.dll", "coml2.dll", "difxapi.dll",
    "gdi32.dll", "gdiplus.dll", "imagehlp.dll", "imm32.dll", "kernel32.dll", "msctf.dll",
    "msvcrt.dll", "normaliz.dll", "nsi.dll", "ole32.dll", "oleaut32.dll", "psapi.dll", "rpcrt4.dll",
    "sechost.dll", "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll", "user32.dll",
    "wldap32.dll", "ws2_32.dll",
}

# What the manifest must declare: the Windows it knows (7, 8, 8.1, 10 and 11), per-monitor (v2)
# DPI awareness with the older setting beside it, and Common Controls 6.
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
}
COMMON_CONTROLS = ("Microsoft.Windows.Common-Controls", "6.0.0.0")

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def version(ms, ls):
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


def icon_sizes_in_ico(path):
    data = open(path, "rb").read()
    count = struct.unpack_from("<H", data, 4)[0]
    # 0 stands for 256 pixels
    return sorted((data[6 + 16 * i] or 256) for i in range(count))


def resource(pe, type_id, name_id):
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == type_id:
            for name in kind.directory.entries:
                if name.id == name_id:
                    lang = name.directory.entries[0]
                    return pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)
    return None


def check_manifest(pe):
    data = resource(pe, pefile.RESOURCE_TYPE["RT_MANIFEST"], 1)
    if data is None:
        check(False, "no manifest (resource 1 of RT_MANIFEST)")
        return
    root = ElementTree.fromstring(data)
    # Namespaces differ by section; the manifest is read by local names.
    def local(element):
        return element.tag.rsplit("}", 1)[-1]
    def find_all(name):
        return [e for e in root.iter() if local(e) == name]
    def text_of(name):
        found = find_all(name)
        return found[0].text.strip() if found and found[0].text else None

    identity = next((e for e in root if local(e) == "assemblyIdentity"), None)
    name, version_text = (identity.get("name"), identity.get("version")) if identity is not None else (None, None)
    supported = {e.get("Id").lower() for e in find_all("supportedOS")}
    dependencies = {(e.get("name"), e.get("version")) for e in find_all("assemblyIdentity") if e is not identity}
    print(f"manifest: {name} {version_text}, \"{text_of('description')}\"; supportedOS {len(supported)} "
          f"(Windows 7 to 11: {supported == SUPPORTED_OS}); dpiAware {text_of('dpiAware')}, "
          f"dpiAwareness {text_of('dpiAwareness')}; depends on {sorted(dependencies)}; "
          f"execution level {find_all('requestedExecutionLevel')[0].get('level') if find_all('requestedExecutionLevel') else None}")
    check(name == "cn.qingwu.guali" and version_text == VERSION,
          f"the manifest does not name cn.qingwu.guali {VERSION}")
    check(text_of("description") == NAME, f"the manifest's description is not {NAME}")
    check(supported == SUPPORTED_OS, "the manifest does not declare Windows 7 to 11, and only them")
    check(text_of("dpiAware") == "true/pm", "dpiAware is not true/pm")
    check((text_of("dpiAwareness") or "").split(",")[0].strip() == "PerMonitorV2",
          "dpiAwareness does not begin with PerMonitorV2")
    check(COMMON_CONTROLS in dependencies, "the manifest does not ask for Common Controls 6")


def main(exe, ico):
    pe = pefile.PE(exe)
    check(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
          "not a GUI program: a console window would open")

    if not hasattr(pe, "VS_FIXEDFILEINFO") or not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        print("check_windows_exe: no version record, no resources", file=sys.stderr)
        return 1
    fixed = pe.VS_FIXEDFILEINFO[0]
    file_version = version(fixed.FileVersionMS, fixed.FileVersionLS)
    product_version = version(fixed.ProductVersionMS, fixed.ProductVersionLS)
    print(f"file version {file_version}, product version {product_version}")
    check(file_version == VERSION and product_version == VERSION, f"binary versions are not {VERSION}")

    strings, translations = {}, []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                strings[table.LangID.decode().lower()] = {
                    k.decode(): v.decode() for k, v in table.entries.items()}
        elif info.Key == b"VarFileInfo":
            for var in info.Var:
                translations += [v for k, v in var.entry.items() if k in (b"Translation", "Translation")]
    for lang, entries in strings.items():
        print(f"string table {lang}: " + ", ".join(f"{k}={v}" for k, v in entries.items()))
    print(f"translation: {translations}")
    table = strings.get("080404b0", {})
    check(table.get("ProductName") == NAME, f"product name is not {NAME}")
    check(table.get("FileDescription") == NAME, f"file description is not {NAME}")
    check(table.get("FileVersion") == SHOWN, f"file version text is not {SHOWN}")
    check(table.get("ProductVersion") == SHOWN, f"product version text is not {SHOWN}")
    check(translations == ["0x0804 0x04b0"], "translation is not Chinese (PRC), Unicode (0x0804, 1200)")

    groups = [e for e in pe.DIRECTORY_ENTRY_RESOURCE.entries
              if e.id == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]]
    sizes = []
    for group in groups:
        for name in group.directory.entries:
            for lang in name.directory.entries:
                data = pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)
                count = struct.unpack_from("<H", data, 4)[0]
                sizes += [(data[6 + 14 * i] or 256) for i in range(count)]
    sizes.sort()
    print(f"icon groups: {len(groups)}, sizes {sizes}")
    check(len(groups) == 1 and sizes == icon_sizes_in_ico(ico),
          f"icon group does not hold the program icon's sizes {icon_sizes_in_ico(ico)}")

    check_manifest(pe)

    dlls = sorted(entry.dll.decode() for entry in pe.DIRECTORY_ENTRY_IMPORT)
    print(f"imports: {' '.join(dlls)}")
    foreign = [d for d in dlls
               if d.lower() not in WINDOWS_DLLS and not d.lower().startswith("api-ms-win-")]
    check(not foreign, f"imports DLLs that do not come with Windows: {foreign}")
    outside = [d for d in dlls if d.lower() not in KNOWN_DLLS and not d.lower().startswith("api-ms-win-")]
    print(f"imports outside KnownDLLs, looked for beside the program first: {' '.join(outside)}")

    for failure in FAILURES:
        print(f"check_windows_exe: {failure}", file=sys.stderr)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
