#!/usr/bin/env python3
"""A hostile media and API server on loopback for bench/hostile_media.sh.

    hostile_media_server.py PORTFILE LOGFILE

Listens on 127.0.0.1 (a free port, written to PORTFILE) and answers by path:
  /huge            Content-Length 1 GiB, zeros as fast as the peer reads them
  /chunked         chunked, no length, zeros as fast as the peer reads them (1 GiB at most)
  /slow.mp4        Content-Length 1 GiB, 100 bytes a second (the start of an MP4 file)
  /chunked.mp4     chunked, no length, zeros as fast as the peer reads them (1 GiB at most)
Every request adds one line to LOGFILE when it ends: the path, the user agent, the range asked
for, the body bytes the server managed to send and how long it was connected.
"""
import socket
import sys
import threading
import time

GIB = 1 << 30
CHUNK = b"\0" * 65536
MP4_START = bytes.fromhex("0000001c667479706973 6f6d0000020069736f6d69736f32 6d703431".replace(" ", ""))


def read_head(conn):
    data = b""
    while b"\r\n\r\n" not in data:
        part = conn.recv(4096)
        if not part:
            return None
        data += part
    return data.split(b"\r\n\r\n", 1)[0].decode("latin-1")


def header(head, name):
    for line in head.split("\r\n")[1:]:
        key, _, value = line.partition(":")
        if key.strip().lower() == name:
            return value.strip()
    return "-"


def serve(conn, log, lock):
    started = time.monotonic()
    sent = 0
    path = "?"
    head = None
    try:
        head = read_head(conn)
        if head is None:
            return
        path = head.split(" ")[1]
        if path == "/huge":
            conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                         b"Content-Length: %d\r\n\r\n" % GIB)
            while sent < GIB:
                conn.sendall(CHUNK)
                sent += len(CHUNK)
        elif path in ("/chunked", "/chunked.mp4"):
            conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                         b"Transfer-Encoding: chunked\r\n\r\n")
            while sent < GIB:
                conn.sendall(b"%x\r\n" % len(CHUNK) + CHUNK + b"\r\n")
                sent += len(CHUNK)
            conn.sendall(b"0\r\n\r\n")
        elif path == "/slow.mp4":
            conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nAccept-Ranges: bytes\r\n"
                         b"Content-Length: %d\r\n\r\n" % GIB)
            body = MP4_START + b"\0" * 4096
            while sent < GIB and time.monotonic() - started < 120:
                piece = body[sent % len(body):][:100] or b"\0" * 100
                conn.sendall(piece)
                sent += len(piece)
                time.sleep(1)
        else:
            conn.sendall(b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")
    except OSError:
        pass
    finally:
        conn.close()
        if head is not None:
            with lock:
                log.write("%s agent=%s range=%s sent=%d seconds=%.1f\n" % (
                    path, header(head, "user-agent").replace(" ", "_"), header(head, "range"),
                    sent, time.monotonic() - started))
                log.flush()


def main():
    port_file, log_file = sys.argv[1], sys.argv[2]
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(64)
    lock = threading.Lock()
    with open(log_file, "w") as log:
        with open(port_file, "w") as out:
            out.write(str(listener.getsockname()[1]))
        while True:
            conn, _ = listener.accept()
            threading.Thread(target=serve, args=(conn, log, lock), daemon=True).start()


if __name__ == "__main__":
    main()
