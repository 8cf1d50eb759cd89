# SPDX-License-Identifier: GPL-3.0-or-later
"""A socket that a program takes for a D-Bus bus, and that answers as no sound bus does.

Usage: fake_bus.py MODE unix:PATH | tcp [ARGUMENT]

Prints "listening" (or, on tcp, the port on 127.0.0.1) once it takes connections, then
serves each connection in the MODE given, and keeps every connection open in silence
once it has said what the mode says:

  silent          says nothing at all
  garbage         answers the first line with a line that is no answer
  nul             answers it with a line of NUL bytes
  ok-random       accepts the user, then sends random bytes
  endianness      accepts the user and answers the greeting at once, with a message whose
                  endianness byte is invalid
  huge-body       ... with a message that announces a 4 GB body
  short-header    ... with a message whose header fields are longer than announced
  long-string     ... with a name 0xFFFFFFF0 bytes long
  lying-signature ... with a body that does not hold what its signature says
  hello-error     ... with an error
  talker          reads once, then sends "A" for ever
  cookie          rejects the user and offers the key-ring authentication, sending its
                  challenge to whoever takes it
  bus ADDRESS     a bus enough like a session bus for Qt: it greets, says that the
                  accessibility bus runs and is enabled, and gives ADDRESS as its address
"""
import os
import socket
import struct
import sys
import threading

GUID = b"0123456789abcdef0123456789abcdef"


class Writer:
    """Little-endian D-Bus marshalling of the few types the replies hold."""

    def __init__(self, start=b""):
        self.data = bytearray(start)

    def pad(self, n):
        self.data += b"\0" * (-len(self.data) % n)

    def byte(self, value):
        self.data.append(value)

    def u32(self, value):
        self.pad(4)
        self.data += struct.pack("<I", value)

    def string(self, text):
        encoded = text.encode()
        self.u32(len(encoded))
        self.data += encoded + b"\0"

    def signature(self, text):
        self.byte(len(text))
        self.data += text.encode() + b"\0"


def message(kind, serial, fields, body=b"", endianness=b"l", body_length=None):
    """A whole message: kind 2 a method return, 3 an error, fields (code, type, value)."""
    header = Writer(endianness + bytes([kind, 0, 1]))
    header.u32(len(body) if body_length is None else body_length)
    header.u32(serial)
    header.u32(0)
    start = len(header.data)
    for code, kind_of_value, value in fields:
        header.pad(8)
        header.byte(code)
        header.signature(kind_of_value)
        if kind_of_value == "u":
            header.u32(value)
        elif kind_of_value == "g":
            header.signature(value)
        else:
            header.string(value)
    header.data[12:16] = struct.pack("<I", len(header.data) - start)
    header.pad(8)
    return bytes(header.data) + body


def reply(to, signature="", body=b""):
    fields = [(5, "u", to), (7, "s", "org.freedesktop.DBus")]
    if signature:
        fields.append((8, "g", signature))
    return message(2, 1000 + to, fields, body)


def string_body(text):
    body = Writer()
    body.string(text)
    return bytes(body.data)


def read_message(connection, buffer):
    """The next message the client sends: (serial, member, body), or None once it hangs up."""
    while True:
        if len(buffer) >= 16:
            order = "<" if buffer[0:1] == b"l" else ">"
            body_length, serial, fields_length = struct.unpack(order + "III", buffer[4:16])
            fields_end = 16 + fields_length
            body_start = fields_end + (-fields_end % 8)
            if len(buffer) >= body_start + body_length:
                member = ""
                at = 16
                while at < fields_end:
                    at += -at % 8
                    code, length = buffer[at], buffer[at + 1]
                    kind = chr(buffer[at + 2])
                    at += 3 + length
                    if kind in "so":
                        at += -at % 4
                        (size,) = struct.unpack(order + "I", buffer[at : at + 4])
                        if code == 3:
                            member = buffer[at + 4 : at + 4 + size].decode()
                        at += 5 + size
                    elif kind == "g":
                        at += buffer[at] + 2
                    else:
                        at += -at % 4 + 4
                body = bytes(buffer[body_start : body_start + body_length])
                del buffer[: body_start + body_length]
                return serial, member, body
        chunk = connection.recv(65536)
        if not chunk:
            return None
        buffer += chunk


def authenticate(connection, buffer):
    """Accepts the user as a bus does; False when the client hangs up first."""
    while True:
        while b"\r\n" in buffer:
            line, _, rest = bytes(buffer).partition(b"\r\n")
            buffer[:] = rest
            line = line.lstrip(b"\0")
            if line == b"AUTH EXTERNAL":
                # Asked for the identity the credentials carry, which the client then gives.
                connection.sendall(b"DATA\r\n")
            elif line.startswith(b"AUTH EXTERNAL ") or line.startswith(b"DATA"):
                connection.sendall(b"OK " + GUID + b"\r\n")
            elif line.startswith(b"NEGOTIATE_UNIX_FD"):
                connection.sendall(b"AGREE_UNIX_FD\r\n")
            elif line.startswith(b"BEGIN"):
                return True
            else:
                connection.sendall(b"REJECTED EXTERNAL\r\n")
        chunk = connection.recv(65536)
        if not chunk:
            return False
        buffer += chunk


def bad_hello_reply(mode, serial):
    sender = (7, "s", "org.freedesktop.DBus")
    if mode == "endianness":
        return message(2, 1, [(5, "u", serial), sender, (8, "g", "s")], string_body(":1.1"), endianness=b"X")
    if mode == "huge-body":
        return message(2, 1, [(5, "u", serial), sender, (8, "g", "s")], string_body(":1.1"), body_length=0xFFFFFFFF)
    if mode == "short-header":
        whole = bytearray(message(2, 1, [(5, "u", serial), sender, (8, "g", "s")], string_body(":1.1")))
        (fields_length,) = struct.unpack("<I", whole[12:16])
        whole[12:16] = struct.pack("<I", fields_length - 12)
        return bytes(whole)
    if mode == "long-string":
        return message(2, 1, [(5, "u", serial), sender, (8, "g", "s")], struct.pack("<I", 0xFFFFFFF0) + b":1.1\0")
    if mode == "lying-signature":
        return message(2, 1, [(5, "u", serial), sender, (8, "g", "ss")], string_body(":1.1"))
    if mode == "hello-error":
        return message(3, 1, [(4, "s", "org.freedesktop.DBus.Error.AccessDenied"), (5, "u", serial), sender,
                              (8, "g", "s")], string_body("non"))
    raise ValueError(mode)


def answer_as_bus(connection, buffer, address):
    """Answers every call as a session bus on which the accessibility bus runs, enabled."""
    enabled = Writer()
    enabled.signature("b")
    enabled.u32(1)
    everything = Writer()
    everything.u32(0)
    everything.pad(8)
    start = len(everything.data)
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        everything.pad(8)
        everything.string(name)
        everything.signature("b")
        everything.u32(1)
    everything.data[0:4] = struct.pack("<I", len(everything.data) - start)
    replies = {
        "Hello": ("s", string_body(":1.1")),
        "GetNameOwner": ("s", string_body(":1.2")),
        "NameHasOwner": ("b", struct.pack("<I", 1)),
        "Get": ("v", bytes(enabled.data)),
        "GetAll": ("a{sv}", bytes(everything.data)),
        "GetAddress": ("s", string_body(address)),
    }
    while True:
        received = read_message(connection, buffer)
        if received is None:
            return
        serial, member, _ = received
        connection.sendall(reply(serial, *replies.get(member, ("", b""))))


def serve(connection, mode, argument):
    buffer = bytearray()
    try:
        if mode == "silent":
            pass
        elif mode in ("garbage", "nul", "ok-random", "talker", "cookie"):
            first = connection.recv(65536)
            if mode == "garbage":
                connection.sendall(b"garbage\r\n")
            elif mode == "nul":
                connection.sendall(b"\0" * 64 + b"\r\n")
            elif mode == "ok-random":
                connection.sendall(b"OK " + GUID + b"\r\n" + os.urandom(4096))
            elif mode == "talker":
                chunk = b"A" * 65536
                while True:
                    connection.sendall(chunk)
            else:
                # Whoever takes the key ring's mechanism is sent a challenge naming a key,
                # which it looks for in its key ring under the home directory.
                buffer += first
                while True:
                    while b"\r\n" in buffer:
                        line, _, rest = bytes(buffer).partition(b"\r\n")
                        buffer[:] = rest
                        if line.lstrip(b"\0").startswith(b"AUTH DBUS_COOKIE_SHA1"):
                            challenge = b"org_freedesktop_general 1 " + os.urandom(16).hex().encode()
                            connection.sendall(b"DATA " + challenge.hex().encode() + b"\r\n")
                        else:
                            connection.sendall(b"REJECTED DBUS_COOKIE_SHA1 ANONYMOUS\r\n")
                    chunk = connection.recv(65536)
                    if not chunk:
                        return
                    buffer += chunk
        elif mode == "bus":
            if authenticate(connection, buffer):
                answer_as_bus(connection, buffer, argument)
            return
        else:
            # Accepts the user at once and answers the greeting a client sends first (its
            # call number 1) in the same breath, without waiting for the rest.
            if not connection.recv(65536):
                return
            connection.sendall(b"OK " + GUID + b"\r\n" + bad_hello_reply(mode, 1))
        # Silent from now on, until the other end hangs up.
        while connection.recv(65536):
            pass
    except OSError:
        pass
    finally:
        connection.close()


def main():
    mode, where = sys.argv[1], sys.argv[2]
    argument = sys.argv[3] if len(sys.argv) > 3 else ""
    if where == "tcp":
        server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        server.bind(("127.0.0.1", 0))
        server.listen(16)
        print(server.getsockname()[1], flush=True)
    else:
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.bind(where[len("unix:"):])
        server.listen(16)
        print("listening", flush=True)
    while True:
        connection, _ = server.accept()
        threading.Thread(target=serve, args=(connection, mode, argument), daemon=True).start()


if __name__ == "__main__":
    main()
