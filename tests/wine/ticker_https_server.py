#!/usr/bin/env python3
"""The local web servers the Win32 news ticker's tests download from, run natively on Linux.

Usage: ticker_https_server.py start DIR   makes the certificates in DIR (once), starts the
                                          servers in the background and returns once they
                                          listen; their ports are in DIR/ports.txt
       ticker_https_server.py stop DIR    ends the servers started in DIR
       ticker_https_server.py serve DIR   the servers themselves (what start runs)

DIR/ca.pem is the test's own certificate authority, which the tests trust in the Wine prefix.
All servers listen on 127.0.0.1 and are reached as localhost:

  https   TLS with a certificate for localhost. Paths:
            /serve?text=T         T (URL-encoded in the query), 200
            /big                  more than 70000 bytes, with their Content-Length
            /bigchunked           the same without a length, ended by closing the connection
            /notfound             404
            /hops/N?text=T        302 to /hops/N-1 on this server, /serve at 0
            /tohttp?text=T        302 to /serve on the plain server
            /hang                 reads the request and never answers
            /trickle              40 bytes, one every quarter of a second
  other   TLS with a certificate for other.test only; the same paths
  stranger  TLS with a certificate for localhost from an authority nobody trusts; the same
          paths
  plain   the same paths over plain HTTP
  silent  accepts connections and never answers, not even the TLS handshake

Every request is appended to DIR/requests.log as "SERVER PATH". The servers end by themselves
after ten minutes without a request, so none outlives a test run that could not stop it.
"""
import http.server
import os
import signal
import socket
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse

BIG_SIZE = 70000
TRICKLE_BYTES = 40
TRICKLE_PAUSE = 0.25
IDLE_SECONDS = 600
START_SECONDS = 30


def run_openssl(*arguments):
    subprocess.run(["openssl", *arguments], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def make_authority(folder, name, title):
    run_openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes",
                "-keyout", os.path.join(folder, name + ".key"),
                "-out", os.path.join(folder, name + ".pem"), "-days", "30", "-subj", "/CN=" + title,
                "-addext", "basicConstraints=critical,CA:TRUE",
                "-addext", "keyUsage=critical,keyCertSign,cRLSign")


def make_certificates(folder):
    """The test authority (ca) with a server certificate for localhost and one for other.test,
    and another authority nobody trusts with one for localhost."""
    if all(os.path.exists(os.path.join(folder, name))
           for name in ("ca.pem", "localhost.pem", "other.pem", "stranger.pem")):
        return
    make_authority(folder, "ca", "Tessaro Ticker Test CA")
    make_authority(folder, "stranger-ca", "Tessaro Ticker Stranger CA")
    for name, host, authority in (("localhost", "localhost", "ca"), ("other", "other.test", "ca"),
                                  ("stranger", "localhost", "stranger-ca")):
        ca_key = os.path.join(folder, authority + ".key")
        ca_pem = os.path.join(folder, authority + ".pem")
        extensions = os.path.join(folder, name + ".ext")
        with open(extensions, "w") as f:
            f.write("subjectAltName=DNS:%s\nbasicConstraints=CA:FALSE\n"
                    "keyUsage=critical,digitalSignature,keyEncipherment\n"
                    "extendedKeyUsage=serverAuth\n" % host)
        key = os.path.join(folder, name + ".key")
        request = os.path.join(folder, name + ".csr")
        run_openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", request,
                    "-subj", "/CN=" + host)
        run_openssl("x509", "-req", "-in", request, "-CA", ca_pem, "-CAkey", ca_key,
                    "-CAcreateserial", "-out", os.path.join(folder, name + ".pem"),
                    "-days", "30", "-extfile", extensions)


class Servers:
    def __init__(self, folder):
        self.folder = folder
        self.lock = threading.Lock()
        self.last_request = time.monotonic()
        self.ports = {}

    def record(self, server, path):
        with self.lock:
            self.last_request = time.monotonic()
            with open(os.path.join(self.folder, "requests.log"), "a") as log:
                log.write("%s %s\n" % (server, path))

    def handler(self, name):
        servers = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.0"

            def log_message(self, *args):
                pass

            def do_GET(self):
                servers.record(name, self.path)
                address = urllib.parse.urlsplit(self.path)
                query = urllib.parse.parse_qs(address.query)
                text = query.get("text", [""])[0].encode("latin-1", "replace")
                route = address.path
                if route == "/hang":
                    time.sleep(IDLE_SECONDS)
                elif route == "/trickle":
                    self.trickle(TRICKLE_BYTES)
                elif route == "/notfound":
                    self.send_error(404)
                elif route.startswith("/hops/"):
                    hops = int(route[len("/hops/"):] or "0")
                    target = "/hops/%d" % (hops - 1) if hops > 1 else "/serve"
                    self.redirect("https://localhost:%d%s?%s" %
                                  (servers.ports[name], target, address.query))
                elif route == "/tohttp":
                    self.redirect("http://localhost:%d/serve?%s" %
                                  (servers.ports["plain"], address.query))
                elif route in ("/big", "/bigchunked"):
                    self.answer(b"x" * BIG_SIZE, route == "/big")
                else:
                    self.answer(text, True)

            def trickle(self, count):
                self.send_response(200)
                self.send_header("Content-Length", str(count))
                self.end_headers()
                try:
                    for _ in range(count):
                        self.wfile.write(b"x")
                        self.wfile.flush()
                        time.sleep(TRICKLE_PAUSE)
                except OSError:
                    pass

            def redirect(self, location):
                self.send_response(302)
                self.send_header("Location", location)
                self.send_header("Content-Length", "0")
                self.end_headers()

            def answer(self, body, with_length):
                self.send_response(200)
                self.send_header("Content-Type", "text/plain")
                if with_length:
                    self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

        return Handler

    def start_web(self, name, certificate):
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), self.handler(name))
        server.daemon_threads = True
        if certificate:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(os.path.join(self.folder, certificate + ".pem"),
                                    os.path.join(self.folder, certificate + ".key"))
            server.socket = context.wrap_socket(server.socket, server_side=True)
        self.ports[name] = server.server_address[1]
        threading.Thread(target=server.serve_forever, daemon=True).start()

    def start_silent(self):
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(16)
        self.ports["silent"] = listener.getsockname()[1]
        held = []

        def accept():
            while True:
                connection, _ = listener.accept()
                held.append(connection)
                self.record("silent", "(connection)")

        threading.Thread(target=accept, daemon=True).start()

    def write_ports(self):
        path = os.path.join(self.folder, "ports.txt")
        with open(path + ".new", "w") as f:
            for name, port in sorted(self.ports.items()):
                f.write("%s %d\n" % (name, port))
        os.replace(path + ".new", path)

    def run(self):
        self.start_web("https", "localhost")
        self.start_web("other", "other")
        self.start_web("stranger", "stranger")
        self.start_web("plain", None)
        self.start_silent()
        self.write_ports()
        while time.monotonic() - self.last_request < IDLE_SECONDS:
            time.sleep(1)


def running_pid(folder):
    """The pid of servers started in folder that still run, or None."""
    try:
        with open(os.path.join(folder, "server.pid")) as f:
            pid = int(f.read().strip())
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            if os.path.basename(__file__).encode() not in f.read():
                return None
        return pid
    except (OSError, ValueError):
        return None


def stop(folder):
    pid = running_pid(folder)
    if pid is not None:
        os.kill(pid, signal.SIGTERM)
    for name in ("server.pid", "ports.txt"):
        try:
            os.remove(os.path.join(folder, name))
        except OSError:
            pass
    return 0


def start(folder):
    os.makedirs(folder, exist_ok=True)
    stop(folder)
    make_certificates(folder)
    # Detached, with none of the caller's descriptors: ctest waits for the output of the
    # command it runs, not for this.
    with open(os.path.join(folder, "server.out"), "w") as output:
        server = subprocess.Popen([sys.executable, os.path.abspath(__file__), "serve", folder],
                                  stdin=subprocess.DEVNULL, stdout=output, stderr=output,
                                  start_new_session=True)
    with open(os.path.join(folder, "server.pid"), "w") as f:
        f.write("%d\n" % server.pid)
    ports = os.path.join(folder, "ports.txt")
    deadline = time.monotonic() + START_SECONDS
    while time.monotonic() < deadline:
        if os.path.exists(ports):
            print(open(ports).read(), end="")
            return 0
        if server.poll() is not None:
            break
        time.sleep(0.05)
    sys.stderr.write("the ticker's test servers did not start; see %s/server.out\n" % folder)
    return 1


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("start", "stop", "serve"):
        sys.stderr.write(__doc__)
        return 2
    command, folder = sys.argv[1], os.path.abspath(sys.argv[2])
    if command == "start":
        return start(folder)
    if command == "stop":
        return stop(folder)
    Servers(folder).run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
