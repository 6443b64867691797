#!/usr/bin/env python3
"""Holds the Windows package manager's manifests of a release to the rules of manifest
version 1.6.0: the four files of a multi-file manifest (version, default locale, one more
locale, installer), each with its required fields, the patterns of identifiers, versions,
locales, URLs and hashes, the enumerations of installer type, architecture and scope, and
the manifest type of each; and to the package they describe: its SHA-256 in upper case, its
product and upgrade codes (read with msiinfo) and its name in the installer's URL.

usage: winget_check.py <identifier>/<version> folder> <.msi> <default locale> <other locale>
"""

import datetime
import hashlib
import os
import re
import subprocess
import sys

import yaml

IDENTIFIER = r"^[^.\s\\/:*?\"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?\"<>|\x01-\x1f]{1,32}){1,7}$"
VERSION = r"^[^\\/:*?\"<>|\x01-\x1f]+$"
LOCALE = r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$"
PART = r"(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])"
MANIFEST_VERSION = rf"^{PART}(\.{PART}){{2}}$"
URL = r"^([Hh][Tt][Tt][Pp][Ss]?)://.+$"
SHA256 = r"^[A-Fa-f0-9]{64}$"

# Field -> (pattern, maximum length) of the fields that have a pattern.
PATTERNS = {
    "PackageIdentifier": (IDENTIFIER, 128),
    "PackageVersion": (VERSION, 128),
    "DefaultLocale": (LOCALE, 20),
    "PackageLocale": (LOCALE, 20),
    "ManifestVersion": (MANIFEST_VERSION, None),
    "InstallerUrl": (URL, 2048),
    "InstallerSha256": (SHA256, None),
}
ENUMS = {
    "InstallerType": {"msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn",
                      "pwa", "portable"},
    "Architecture": {"x86", "x64", "arm", "arm64", "neutral"},
    "Scope": {"user", "machine"},
}
# Field -> (minimum, maximum) length of the text fields that have only lengths.
LENGTHS = {
    "Publisher": (2, 256), "PackageName": (2, 256), "License": (3, 512),
    "ShortDescription": (3, 256), "ProductCode": (1, 255), "UpgradeCode": (1, 255),
    "DisplayName": (1, 256), "DisplayVersion": (1, 128),
}
REQUIRED = {
    "version": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType",
                "ManifestVersion"],
    "defaultLocale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher",
                      "PackageName", "License", "ShortDescription", "ManifestType",
                      "ManifestVersion"],
    "locale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "ManifestType",
               "ManifestVersion"],
    "installer": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType",
                  "ManifestVersion"],
}
INSTALLER_REQUIRED = ["Architecture", "InstallerUrl", "InstallerSha256"]


def field_faults(where, fields):
    """The faults of the fields of one mapping by the patterns, enumerations and lengths."""
    faults = []
    for name, value in fields.items():
        if name in ("Installers", "AppsAndFeaturesEntries", "ReleaseDate", "InstallerSwitches"):
            continue
        if not isinstance(value, str):
            faults.append(f"{where}: {name} is not a text: {value!r}")
            continue
        if name in PATTERNS:
            pattern, longest = PATTERNS[name]
            if not re.match(pattern, value) or (longest and len(value) > longest):
                faults.append(f"{where}: {name} {value!r} does not match its pattern")
        if name in ENUMS and value not in ENUMS[name]:
            faults.append(f"{where}: {name} {value!r} is none of {sorted(ENUMS[name])}")
        if name in LENGTHS:
            shortest, longest = LENGTHS[name]
            if not shortest <= len(value) <= longest:
                faults.append(f"{where}: {name} has {len(value)} characters")
    return faults


def manifest_faults(path, manifest, expected_type):
    faults = []
    if not isinstance(manifest, dict):
        return [f"{path}: not a mapping"]
    if manifest.get("ManifestType") != expected_type:
        faults.append(f"{path}: ManifestType {manifest.get('ManifestType')!r}, "
                      f"not {expected_type!r}")
    if manifest.get("ManifestVersion") != "1.6.0":
        faults.append(f"{path}: ManifestVersion {manifest.get('ManifestVersion')!r}")
    faults += [f"{path}: {name} is missing" for name in REQUIRED[expected_type]
               if name not in manifest]
    faults += field_faults(path, manifest)
    if "ReleaseDate" in manifest:
        date = manifest["ReleaseDate"]
        text = date.isoformat() if isinstance(date, datetime.date) else str(date)
        try:
            datetime.date.fromisoformat(text)
        except ValueError:
            faults.append(f"{path}: ReleaseDate {text!r} is not a date")
    for index, installer in enumerate(manifest.get("Installers", []) or []):
        where = f"{path}: Installers[{index}]"
        faults += [f"{where}: {name} is missing" for name in INSTALLER_REQUIRED
                   if name not in installer]
        faults += field_faults(where, installer)
    for index, entry in enumerate(manifest.get("AppsAndFeaturesEntries", []) or []):
        faults += field_faults(f"{path}: AppsAndFeaturesEntries[{index}]", entry)
    return faults


def msi_properties(msi):
    exported = subprocess.run(["msiinfo", "export", msi, "Property"], check=True,
                              capture_output=True, text=True).stdout
    return dict(line.split("\t", 1) for line in exported.splitlines()[3:] if "\t" in line)


def package_faults(installer, msi):
    """Faults of what the installer manifest says of the package."""
    faults = []
    with open(msi, "rb") as package:
        digest = hashlib.sha256(package.read()).hexdigest().upper()
    properties = msi_properties(msi)
    entries = installer.get("AppsAndFeaturesEntries") or [{}]
    expected = {
        "InstallerType": (installer.get("InstallerType"), "msi"),
        "Scope": (installer.get("Scope"), None),
        "scopes": (sorted(item.get("Scope", "") for item in installer.get("Installers") or []),
                   ["machine", "user"]),
        "ProductCode": (installer.get("ProductCode"), properties.get("ProductCode")),
        "entry ProductCode": (entries[0].get("ProductCode"), properties.get("ProductCode")),
        "entry UpgradeCode": (entries[0].get("UpgradeCode"), properties.get("UpgradeCode")),
        "entry DisplayName": (entries[0].get("DisplayName"), properties.get("ProductName")),
        "PackageVersion": (installer.get("PackageVersion"), properties.get("ProductVersion")),
    }
    for name, (actual, wanted) in expected.items():
        if actual != wanted:
            faults.append(f"installer: {name} {actual!r}, not {wanted!r}")
    for item in installer.get("Installers") or []:
        if item.get("InstallerSha256") != digest:
            faults.append(f"installer: InstallerSha256 {item.get('InstallerSha256')!r}, "
                          f"not the package's {digest}")
        if item.get("Architecture") != "x64":
            faults.append(f"installer: Architecture {item.get('Architecture')!r}")
        # For one user through Windows Installer's own switch; for all users the default.
        custom = (item.get("InstallerSwitches") or {}).get("Custom")
        wanted = "MSIINSTALLPERUSER=1" if item.get("Scope") == "user" else None
        if custom != wanted:
            faults.append(f"installer: the {item.get('Scope')} scope's switches {custom!r}, "
                          f"not {wanted!r}")
        url = item.get("InstallerUrl", "")
        if not url.startswith("https://") or not url.endswith("/" + os.path.basename(msi)):
            faults.append(f"installer: InstallerUrl {url!r} is not the package's")
    return faults


def main(folder, msi, default_locale, other_locale):
    files = sorted(os.listdir(folder))
    # The folder is <identifier>/<version>.
    identifier = os.path.basename(os.path.dirname(os.path.normpath(folder)))
    expected = {
        f"{identifier}.yaml": "version",
        f"{identifier}.locale.{default_locale}.yaml": "defaultLocale",
        f"{identifier}.locale.{other_locale}.yaml": "locale",
        f"{identifier}.installer.yaml": "installer",
    }
    if sorted(expected) != files:
        print(f"{folder} holds {files}, not {sorted(expected)}")
        return 1
    manifests = {}
    faults = []
    for name, kind in expected.items():
        with open(os.path.join(folder, name), encoding="utf-8") as text:
            manifests[kind] = yaml.safe_load(text)
        faults += manifest_faults(name, manifests[kind], kind)
    for kind, manifest in manifests.items():
        for field in ("PackageIdentifier", "PackageVersion"):
            if manifest.get(field) != manifests["version"].get(field):
                faults.append(f"{kind}: {field} differs from the version manifest's")
    if manifests["version"].get("DefaultLocale") != default_locale:
        faults.append(f"version: DefaultLocale is not {default_locale}")
    for kind, locale in (("defaultLocale", default_locale), ("locale", other_locale)):
        if manifests[kind].get("PackageLocale") != locale:
            faults.append(f"{kind}: PackageLocale is not {locale}")
    faults += package_faults(manifests["installer"], msi)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
