#!/usr/bin/env python3
"""A web server on 127.0.0.1 for network tests.

Serves the files of a folder: a file gives 200 with its Content-Type header (the lines of
"<file>.headers" beside it when there is one), a missing file 404, paths under /forbidden/ 403,
paths under /twochunks/ the file's reply in two writes with a pause between them, and paths under
/silent/ a connection that is accepted and never answered, /encoded/<coding>/<file> the file with
that Content-Encoding, /status/<code> that status with its
reason phrase, /moved/<path> a 301 to /<path>, and /loop a 301 to itself. After the two writes of /twochunks/
the connection stays open until the client closes it. Prints its port first. Logs every
request's bytes as received, and the most connections open at once, to the log file.

Usage: http_test_server.py FOLDER LOG [CERTIFICATE KEY]  (with the last two it speaks TLS)
"""
import gzip
import http.client
import os
import socket
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse
import zlib

folder, log_path = sys.argv[1], sys.argv[2]
release_path = os.path.join(os.path.dirname(log_path), "release")
lock = threading.Lock()
open_now = 0
most_open = 0


def log(line):
    with lock, open(log_path, "a") as log_file:
        log_file.write(line + "\n")


def headers_for(path):
    sidecar = path + ".headers"
    if os.path.isfile(sidecar):
        with open(sidecar, "rb") as extra:
            return extra.read()
    kind = "text/html" if path.endswith((".html", ".htm")) else "application/octet-stream"
    return ("Content-Type: " + kind + "\r\n").encode()


class handler(socketserver.BaseRequestHandler):
    def setup(self):
        global open_now, most_open
        with lock:
            open_now += 1
            most_open = max(most_open, open_now)
            most = most_open
        self.counted = True
        log("most " + str(most))

    def uncount(self):
        global open_now
        with lock:
            if self.counted:
                self.counted = False
                open_now -= 1

    def send_last(self, data):
        # The answer's last bytes. The connection counts as closed before they go: the client may
        # open its next one as soon as they arrive, before this thread runs again.
        self.uncount()
        self.request.sendall(data)

    def read_request(self):
        received = b""
        self.request.settimeout(10)
        try:
            while b"\r\n\r\n" not in received:
                chunk = self.request.recv(4096)
                if not chunk:
                    break
                received += chunk
        except OSError:
            pass
        return received

    def wait_for_client_close(self):
        self.request.settimeout(60)
        try:
            while self.request.recv(4096):
                pass
        except OSError:
            pass

    def redirect(self, code, where):
        body = ("<html><body><h1>%d %s</h1></body></html>" % (code, http.client.responses.get(code, ""))).encode()
        head = "HTTP/1.1 %d %s\r\n" % (code, http.client.responses.get(code, ""))
        if where is not None:
            head += "Location: %s\r\n" % where
        head += "Content-Type: text/html\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(body)
        try:
            self.send_last(head.encode() + body)
        except OSError:
            pass  # a client that read the headers and closed

    def handle(self):
        try:
            self.answer()
        finally:
            self.uncount()

    def answer(self):
        received = self.read_request()
        log("request " + received.hex())
        words = received.split(b" ")
        target = words[1].decode("latin-1") if len(words) > 1 else "/"
        if target.startswith("/silent/"):
            self.wait_for_client_close()
            return
        if target.startswith("/held/"):
            log("held")
            while not os.path.exists(release_path):
                time.sleep(0.02)
            target = target[len("/held"):]
        if target.startswith("/status/"):
            code = int(target.split("/")[2])
            phrase = http.client.responses.get(code, "")
            self.send_last(("HTTP/1.0 %d %s\r\nContent-Type: text/html\r\n\r\n%s" % (code, phrase, phrase)).encode())
            return
        if target.startswith("/moved/") or target == "/loop":
            where = "/loop" if target == "/loop" else "/" + target[len("/moved/"):]
            self.redirect(301, where)
            return
        if target.startswith("/chain/"):
            hops, rest = target[len("/chain/"):].split("/", 1)
            self.redirect(302, "/chain/%d/%s" % (int(hops) - 1, rest) if int(hops) > 1 else "/" + rest)
            return
        if target.startswith("/to/"):
            self.redirect(302, target[len("/to/"):])
            return
        if target.startswith("/bare/"):
            self.redirect(int(target.split("/")[2]), None)
            return
        if target.startswith("/encoded/"):
            # The file's bytes as the server encodes them: gzip, deflate, "gzip-broken" (said to be
            # gzip, and not) or any other coding named, sent as they are.
            coding, relative = target[len("/encoded/"):].split("/", 1)
            with open(os.path.join(folder, relative), "rb") as served:
                body = served.read()
            if coding == "gzip":
                body = gzip.compress(body)
            elif coding == "deflate":
                body = zlib.compress(body)
            elif coding == "gzip-broken":
                body = b"\x1f\x8b\x08\x00 not the rest of a gzip stream" + body
                coding = "gzip"
            self.send_last(b"HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Encoding: " + coding.encode() +
                           b"\r\nContent-Length: " + str(len(body)).encode() + b"\r\n\r\n" + body)
            return
        if target.startswith("/forbidden/"):
            self.send_last(b"HTTP/1.0 403 Forbidden\r\nContent-Type: text/html\r\n\r\nforbidden")
            return
        two_chunks = target.startswith("/twochunks/")
        relative = target[len("/twochunks/"):] if two_chunks else target.lstrip("/")
        # The path names the file percent-encoded, as a real server reads it.
        relative = urllib.parse.unquote(relative)
        path = os.path.join(folder, relative)
        if not os.path.isfile(path):
            self.send_last(b"HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\nmissing")
            return
        with open(path, "rb") as served:
            body = served.read()
        reply = b"HTTP/1.0 200 OK\r\n" + headers_for(path) + b"Content-Length: " + str(len(body)).encode() + b"\r\n\r\n" + body
        if two_chunks:
            half = len(reply) // 2
            self.request.sendall(reply[:half])
            time.sleep(0.4)
            try:
                self.send_last(reply[half:])
            except OSError:
                return
            self.wait_for_client_close()
        else:
            try:
                self.send_last(reply)
            except OSError:
                pass  # a client that read what it needed and closed


class server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


with server(("127.0.0.1", 0), handler) as running:
    if len(sys.argv) > 4:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[3], sys.argv[4])
        running.socket = context.wrap_socket(running.socket, server_side=True)
    print(running.server_address[1], flush=True)
    running.serve_forever()
