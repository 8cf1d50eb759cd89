#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Windows tests read of a program's file, from its PE headers and resources.

  pe.py subsystem FILE     the subsystem version Windows checks before starting it (10.0)
  pe.py manifest FILE      its application manifest (resource type 24, id 1), as text, once
                           parsed as XML (Windows refuses to start a program whose manifest
                           is not)
  pe.py version FILE       its FILEVERSION, four numbers (1.0.0.0)
  pe.py string FILE NAME   the value of NAME (CompanyName, ...) in its version resource
"""

import struct
import sys
import xml.etree.ElementTree


def headers(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        sys.exit(f"{sys.argv[2]}: not a PE file")
    sections = struct.unpack_from("<H", data, pe + 6)[0]
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    optional = pe + 24
    return pe, optional, sections, optional_size


def resource_root(data):
    pe, optional, sections, optional_size = headers(data)
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    table = optional + optional_size
    for i in range(sections):
        name, vsize, vaddr, rawsize, rawptr = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if vaddr <= rva < vaddr + max(vsize, rawsize):
            return rawptr + rva - vaddr, vaddr - rawptr
    sys.exit(f"{sys.argv[2]}: no resources")


def entries(data, base, offset):
    named, ids = struct.unpack_from("<HH", data, offset + 12)
    for i in range(named + ids):
        ident, target = struct.unpack_from("<II", data, offset + 16 + 8 * i)
        yield ident, target


def resource(data, kind, ident):
    """The bytes of the first language of resource (kind, ident)."""
    root, delta = resource_root(data)
    for k, t in entries(data, root, root):
        if k == kind and t & 0x80000000:
            for i, t2 in entries(data, root, root + (t & 0x7FFFFFFF)):
                if i == ident and t2 & 0x80000000:
                    for _, leaf in entries(data, root, root + (t2 & 0x7FFFFFFF)):
                        rva, size = struct.unpack_from("<II", data, root + leaf)
                        return data[rva - delta:rva - delta + size]
    return None


def main():
    what, path = sys.argv[1], sys.argv[2]
    data = open(path, "rb").read()
    if what == "subsystem":
        _, optional, _, _ = headers(data)
        major, minor = struct.unpack_from("<HH", data, optional + 48)
        print(f"{major}.{minor}")
    elif what == "manifest":
        found = resource(data, 24, 1)
        if found is None:
            sys.exit(f"{path}: no manifest")
        text = found.decode("utf-8")
        xml.etree.ElementTree.fromstring(text)
        print(text)
    elif what == "version":
        found = resource(data, 16, 1)
        at = found.find(struct.pack("<I", 0xFEEF04BD)) if found else -1
        if at < 0:
            sys.exit(f"{path}: no version resource")
        ms, ls = struct.unpack_from("<II", found, at + 8)
        print(f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")
    elif what == "string":
        found = resource(data, 16, 1)
        key = (sys.argv[3] + "\0").encode("utf-16-le")
        at = found.find(key) if found else -1
        if at < 0:
            sys.exit(f"{path}: no {sys.argv[3]} in its version resource")
        at += len(key)
        at += (4 - at % 4) % 4
        end = at
        while found[end:end + 2] != b"\0\0":
            end += 2
        print(found[at:end].decode("utf-16-le"))
    else:
        sys.exit(__doc__)


main()
