#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A time-stamping authority for the signing test: RFC 3161 over HTTP on localhost, each
request answered by `openssl ts -reply` with the authority's key and certificate.

  tsa.py DIR    DIR holds tsa.cnf (its [tsa] section), tsa-key.pem and tsa-cert.pem;
                prints the port it listens on, then serves until stopped.
"""

import http.server
import os
import subprocess
import sys
import tempfile

directory = sys.argv[1]


class Authority(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        query = self.rfile.read(length)
        with tempfile.TemporaryDirectory() as work:
            request = os.path.join(work, "request.tsq")
            reply = os.path.join(work, "reply.tsr")
            with open(request, "wb") as f:
                f.write(query)
            done = subprocess.run(
                ["openssl", "ts", "-reply", "-config", os.path.join(directory, "tsa.cnf"),
                 "-queryfile", request, "-inkey", os.path.join(directory, "tsa-key.pem"),
                 "-signer", os.path.join(directory, "tsa-cert.pem"), "-out", reply],
                capture_output=True)
            if done.returncode != 0:
                sys.stderr.write(done.stderr.decode(errors="replace"))
                self.send_error(500, "openssl ts -reply failed")
                return
            with open(reply, "rb") as f:
                body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        with open(os.path.join(directory, "requests"), "a") as f:
            f.write("1\n")

    def log_message(self, format, *args):
        sys.stderr.write(format % args + "\n")


server = http.server.HTTPServer(("127.0.0.1", 0), Authority)
print(server.server_address[1], flush=True)
server.serve_forever()
