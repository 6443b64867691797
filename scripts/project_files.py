"""The files of the project that the house-rule checks read: every file below the root
whose name ends with one of the suffixes, the build tree and Git's folder left out, as
paths relative to the root in a fixed order."""

import os


def project_files(root, suffixes):
    for folder, subfolders, files in os.walk(root):
        if folder == root:
            subfolders[:] = [name for name in subfolders if name not in ("build", ".git")]
        subfolders.sort()
        for name in sorted(files):
            if name.endswith(suffixes):
                yield os.path.relpath(os.path.join(folder, name), root)
