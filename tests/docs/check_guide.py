#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the teacher's guide and each form that carries it.

  check_guide.py page GUIDE_DIR
      the page is well formed, every link and picture resolves inside its folder (no
      network, nothing outside), every picture is shown at its own shape with a text, no
      picture is shipped unused, and the French spacing before : ; ? ! » and after « is
      the no-break space.
  check_guide.py install BUILD_DIR SOURCE_DIR
      cmake --install into a DESTDIR (prefix /usr, as the Debian package does) puts the
      guide, whole and unchanged, under usr/share/doc/tobrel5/guide/, where the package's
      doc-base registration points.
  check_guide.py site SITE_DIR SOURCE_DIR
      the web folder carries the guide and its index.html links to it (77 without a web build).
  check_guide.py windows BUILD_DIR SOURCE_DIR
      the Windows build puts the guide beside the programs and its setup installs, removes
      and gives a Start-menu entry to every file of it (77 without a Windows build).
"""

import glob
import html.parser
import os
import re
import struct
import subprocess
import sys
import tempfile
import urllib.parse

PAGE = "guide-enseignant.html"
SKIP = 77
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
# Where the program's texts and commands are quoted as they are, spacing is not prose.
VERBATIM = {"style", "script", "pre", "code"}
NBSP = "\u00a0"

failures = []


def fail(message):
    failures.append(message)


class Page(html.parser.HTMLParser):
    def __init__(self, name):
        super().__init__(convert_charrefs=True)
        self.name = name
        self.stack = []
        self.ids = set()
        self.links = []  # (tag, attribute, value, line)
        self.images = []  # (attributes, line)
        self.texts = []  # (text, line)
        self.lang = None
        self.charset = False
        self.title = ""

    def handle_starttag(self, tag, attrs):
        line = self.getpos()[0]
        a = dict(attrs)
        if tag not in VOID:
            self.stack.append((tag, line))
        if "id" in a:
            if a["id"] in self.ids:
                fail(f"{self.name}:{line}: the id '{a['id']}' is given twice")
            self.ids.add(a["id"])
        if tag == "html":
            self.lang = a.get("lang")
        if tag == "meta" and (a.get("charset") or "").lower() == "utf-8":
            self.charset = True
        for attribute in ("href", "src"):
            if attribute in a:
                self.links.append((tag, attribute, a[attribute] or "", line))
        if tag == "img":
            self.images.append((a, line))
        for attribute in ("alt", "title"):
            if a.get(attribute):
                self.texts.append((a[attribute], line))

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.handle_endtag(tag)

    def handle_endtag(self, tag):
        line = self.getpos()[0]
        if tag in VOID:
            fail(f"{self.name}:{line}: </{tag}> closes an element that has no end")
            return
        if not self.stack:
            fail(f"{self.name}:{line}: </{tag}> closes nothing")
            return
        opened, where = self.stack.pop()
        if opened != tag:
            fail(f"{self.name}:{line}: </{tag}> closes <{opened}> of line {where}")

    def handle_data(self, data):
        open_tags = {t for t, _ in self.stack}
        if "title" in open_tags:
            self.title += data
        if not open_tags & VERBATIM:
            self.texts.append((data, self.getpos()[0]))


def parse(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    page = Page(os.path.basename(path))
    page.feed(text)
    page.close()
    for tag, line in page.stack:
        fail(f"{page.name}:{line}: <{tag}> is never closed")
    return page


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


# French spacing: a no-break space before the high signs and inside the quotation marks, and
# between a number and its "%".
SPACING = [
    (re.compile(r"(?<![\u00a0?!])[:;?!»]"), "no no-break space before"),
    (re.compile(r"«(?!\u00a0)"), "no no-break space after"),
    (re.compile(r"\d[ \u202f]?%"), "no no-break space before the % of"),
    (re.compile(r"\u202f"), "a narrow no-break space (the guide uses U+00A0) in"),
]


def check_spacing(page):
    for text, line in page.texts:
        for pattern, what in SPACING:
            for m in pattern.finditer(text):
                start = max(0, m.start() - 20)
                context = text[start:m.end() + 10].replace("\n", " ")
                fail(f"{page.name}:{line}: {what} '{m.group(0).strip()}': …{context}…")


def check_page(folder):
    """The guide's page and every other page beside it (the answer key), and the pictures."""
    if not os.path.isfile(os.path.join(folder, PAGE)):
        fail(f"no {PAGE} in {folder}")
        return
    used = set()
    for name in sorted(os.listdir(folder)):
        if name.endswith(".html"):
            used |= check_one_page(folder, name)
    for picture in sorted(glob.glob(os.path.join(folder, "images", "*"))):
        if os.path.realpath(picture) not in used:
            fail(f"images/{os.path.basename(picture)} is shipped but no page shows it")


def check_one_page(folder, name):
    """Checks one page of the folder; the files it links to or shows."""
    path = os.path.join(folder, name)
    page = parse(path)
    if page.lang != "fr":
        fail(f"{name}: the page is not marked as French (lang=\"fr\")")
    if not page.charset:
        fail(f"{name}: the page does not declare its UTF-8 encoding")
    if not page.title.strip():
        fail(f"{name}: the page has no title")
    check_spacing(page)

    root = os.path.realpath(folder)
    used = set()
    other_pages = {}
    for tag, attribute, value, line in page.links:
        where = f"{name}:{line}: {tag} {attribute}=\"{value}\""
        parts = urllib.parse.urlsplit(value)
        if parts.scheme or value.startswith("//"):
            fail(f"{where} needs the network or leaves the folder")
            continue
        if not parts.path:
            if parts.fragment not in page.ids:
                fail(f"{where}: no element has the id '{parts.fragment}'")
            continue
        target = os.path.realpath(os.path.join(folder, urllib.parse.unquote(parts.path)))
        if os.path.commonpath([root, target]) != root:
            fail(f"{where} points outside the guide's folder")
            continue
        if not os.path.isfile(target):
            fail(f"{where}: the file does not exist")
            continue
        used.add(target)
        if parts.fragment and target.endswith(".html"):
            if target not in other_pages:
                other_pages[target] = parse(target).ids
            if parts.fragment not in other_pages[target]:
                fail(f"{where}: {os.path.basename(target)} has no id '{parts.fragment}'")

    for a, line in page.images:
        where = f"{name}:{line}: <img src=\"{a.get('src')}\">"
        if not (a.get("alt") or "").strip():
            fail(f"{where} has no text for who cannot see it (alt)")
        target = os.path.join(folder, urllib.parse.unquote(a.get("src") or ""))
        if not os.path.isfile(target):
            continue
        size = png_size(target)
        if size is None:
            fail(f"{where} is not a PNG picture")
        else:
            # Shown at its own shape (a picture rendered at twice the size may be shown at
            # less), never stretched; the page keeps its place before it loads.
            try:
                width, height = int(a.get("width", "")), int(a.get("height", ""))
            except ValueError:
                fail(f"{where} has no width and height")
                continue
            if abs(width * size[1] - height * size[0]) > max(size):
                fail(f"{where} is shown at {width} × {height}, the picture is {size[0]} × {size[1]}: stretched")
            elif width > size[0]:
                fail(f"{where} is shown at {width} × {height}, larger than the picture ({size[0]} × {size[1]})")

    return used


def guide_files(folder):
    files = {}
    for dirpath, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(dirpath, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, folder)] = f.read()
    return files


def check_copy(copy, source_dir, what):
    """The copy holds exactly the guide's files, unchanged, and stands on its own."""
    source = guide_files(os.path.join(source_dir, "docs", "guide"))
    if not os.path.isdir(copy):
        fail(f"{what}: no guide in {copy}")
        return
    copied = guide_files(copy)
    for name in sorted(set(source) - set(copied)):
        fail(f"{what}: {name} is missing from {copy}")
    for name in sorted(set(copied) - set(source)):
        fail(f"{what}: {copy} holds {name}, which is not part of the guide")
    for name in sorted(set(source) & set(copied)):
        if source[name] != copied[name]:
            fail(f"{what}: {name} in {copy} differs from the guide's")
    check_page(copy)


def check_install(build_dir, source_dir):
    with tempfile.TemporaryDirectory() as destdir:
        env = dict(os.environ, DESTDIR=destdir)
        result = subprocess.run(["cmake", "--install", build_dir, "--prefix", "/usr"], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode != 0:
            fail(f"cmake --install failed:\n{result.stdout[-2000:]}")
            return
        installed = os.path.join(destdir, "usr", "share", "doc", "tobrel5", "guide")
        check_copy(installed, source_dir, "cmake --install")
        # The doc-base registration names the installed page, as a documentation browser finds it.
        doc_base = os.path.join(source_dir, "debian", "tobrel5.doc-base")
        if not os.path.isfile(doc_base):
            fail("debian/tobrel5.doc-base does not register the guide")
            return
        with open(doc_base, encoding="utf-8") as f:
            fields = dict(re.findall(r"^(Index|Files|Format): *(.+)$", f.read(), re.M))
        if fields.get("Format", "").lower() != "html":
            fail("debian/tobrel5.doc-base does not register an HTML document")
        index = fields.get("Index", "")
        if os.path.realpath(destdir + index) != os.path.realpath(os.path.join(installed, PAGE)):
            fail(f"debian/tobrel5.doc-base: Index {index} is not the installed guide")
        for pattern in fields.get("Files", "").split():
            if not glob.glob(destdir + pattern):
                fail(f"debian/tobrel5.doc-base: Files {pattern} matches nothing that is installed")


def check_site(site, source_dir):
    if not os.path.isfile(os.path.join(site, "index.html")):
        print(f"SKIP: no web build in {site} (scripts/web makes it)")
        sys.exit(SKIP)
    check_copy(os.path.join(site, "guide"), source_dir, "the web folder")
    index = parse(os.path.join(site, "index.html"))
    links = [v for t, a, v, _ in index.links if t == "a" and urllib.parse.urlsplit(v).path == f"guide/{PAGE}"]
    if not links:
        fail(f"{site}/index.html has no link to guide/{PAGE}")


def check_windows(build, source_dir):
    apps = os.path.join(build, "apps")
    if not os.path.isfile(os.path.join(apps, "Tobrel5.exe")):
        print(f"SKIP: no Windows build in {build} (scripts/windows makes it)")
        sys.exit(SKIP)
    check_copy(os.path.join(apps, "guide"), source_dir, "beside the Windows programs")
    script_path = os.path.join(apps, "windows", "setup.nsi")
    if not os.path.isfile(script_path):
        print("no setup script (makensis was missing): only the copy beside the programs is checked")
        return
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    install, _, uninstall = script.partition('Section "Uninstall"')
    guide = os.path.join(source_dir, "docs", "guide")
    for name in sorted(guide_files(guide)):
        windows_name = "guide\\" + name.replace("/", "\\")
        if f'File "{os.path.join(guide, name)}"' not in install:
            fail(f"the setup does not install {name}")
        if f'Delete "$INSTDIR\\{windows_name}"' not in uninstall:
            fail(f"the uninstaller does not remove {windows_name}")
    shortcut = "Guide de l'enseignant.lnk"
    if not re.search(r'CreateShortcut "[^"]*\\' + re.escape(shortcut) + r'" "\$INSTDIR\\guide\\' + re.escape(PAGE) + '"',
                     install):
        fail(f"the setup gives the guide no Start-menu entry '{shortcut}'")
    if f"\\{shortcut}\"" not in uninstall:
        fail(f"the uninstaller leaves the Start-menu entry '{shortcut}'")
    for folder in ("guide\\images", "guide"):
        if f'RMDir "$INSTDIR\\{folder}"' not in uninstall:
            fail(f"the uninstaller leaves the folder {folder}")
    if uninstall.find('RMDir "$INSTDIR\\guide\\images"') > uninstall.find('RMDir "$INSTDIR\\guide"'):
        fail("the uninstaller removes the guide's folder before its images folder")


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    mode, target = argv[1], argv[2]
    source = os.path.realpath(argv[3]) if len(argv) > 3 else None
    if mode == "page":
        check_page(target)
    elif mode == "install":
        check_install(target, source)
    elif mode == "site":
        check_site(target, source)
    elif mode == "windows":
        check_windows(target, source)
    else:
        print(__doc__)
        return 2
    for message in failures:
        print("FAIL:", message)
    if failures:
        return 1
    print(f"PASS: {mode} {target}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
