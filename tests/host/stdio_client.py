#!/usr/bin/env python3
"""A host in another language, written from docs/HOST_CHANNEL.md alone (standard library only).

Starts `kinora-demo-host --stdio` with a tour that leaves the module from its start page,
configures the module, answers "receiveResult" and waits for the close frame.
Usage: stdio_client.py <path to kinora-demo-host>
"""
import json
import os
import struct
import subprocess
import sys
import threading

CHANNEL = "com.kinora.test_kinora_module/result"


# ---- values and method calls (sections 1 and 2) ----

def encode_size(n):
    if n < 254:
        return bytes([n])
    if n <= 0xFFFF:
        return bytes([254]) + struct.pack("<H", n)
    return bytes([255]) + struct.pack("<I", n)


def encode_string(text):
    data = text.encode("utf-8")
    return bytes([7]) + encode_size(len(data)) + data


def encode_call(method, argument):
    return encode_string(method) + encode_string(argument)


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, n):
        if self.at + n > len(self.data):
            raise ValueError("truncated message")
        chunk = self.data[self.at:self.at + n]
        self.at += n
        return chunk

    def size(self):
        first = self.take(1)[0]
        if first < 254:
            return first
        return struct.unpack("<H" if first == 254 else "<I", self.take(2 if first == 254 else 4))[0]

    def align(self, alignment):
        self.take((alignment - self.at % alignment) % alignment)

    def value(self):
        kind = self.take(1)[0]
        if kind == 0:
            return None
        if kind in (1, 2):
            return kind == 1
        if kind == 3:
            return struct.unpack("<i", self.take(4))[0]
        if kind == 4:
            return struct.unpack("<q", self.take(8))[0]
        if kind == 5:
            return int(self.take(self.size()).decode("ascii"), 16)
        if kind == 6:
            self.align(8)
            return struct.unpack("<d", self.take(8))[0]
        if kind == 7:
            return self.take(self.size()).decode("utf-8")
        if kind == 8:
            return list(self.take(self.size()))
        if kind in (9, 10, 11, 14):
            n = self.size()
            code, width = {9: ("i", 4), 10: ("q", 8), 11: ("d", 8), 14: ("f", 4)}[kind]
            self.align(width)
            return list(struct.unpack("<%d%s" % (n, code), self.take(n * width)))
        if kind == 12:
            return [self.value() for _ in range(self.size())]
        if kind == 13:
            return dict((self.value(), self.value()) for _ in range(self.size()))
        raise ValueError("unknown type byte %d" % kind)


def decode_call(message):
    reader = Reader(message)
    return reader.value(), reader.value()


def decode_reply(reply):
    if not reply:
        return ("not handled",)
    reader = Reader(reply)
    reader.take(1)
    if reply[0] == 0:
        return ("success", reader.value())
    values = [reader.value(), reader.value(), reader.value()]
    return ("error",) + tuple(values)


# ---- frames (section 4) ----

def encode_frame(kind, frame_id, message, channel=CHANNEL):
    name = channel.encode("utf-8")
    payload = bytes([kind]) + struct.pack("<IH", frame_id, len(name)) + name + message
    return struct.pack("<I", len(payload)) + payload


def read_exactly(stream, n):
    data = b""
    while len(data) < n:
        chunk = stream.read(n - len(data))
        if not chunk:
            raise EOFError("the relay closed its output")
        data += chunk
    return data


def read_frame(stream):
    (length,) = struct.unpack("<I", read_exactly(stream, 4))
    payload = read_exactly(stream, length)
    kind = payload[0]
    frame_id, name_length = struct.unpack("<IH", payload[1:7])
    channel = payload[7:7 + name_length].decode("utf-8")
    return kind, frame_id, channel, payload[7 + name_length:]


def fail(text):
    print("stdio_client: " + text, file=sys.stderr)
    sys.exit(1)


def main():
    host = subprocess.Popen(
        [sys.argv[1], "--stdio", "--tour", "tap:close-sdk-button"],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
        env=dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen")))
    threading.Timer(120, host.kill).start()

    configuration = json.dumps({"apiKey": "k", "userId": "u", "startingPage": "directory"})
    host.stdin.write(encode_frame(0, 1, encode_call("getResult", configuration)))
    host.stdin.flush()

    kind, frame_id, channel, reply = read_frame(host.stdout)
    if (kind, frame_id, channel) != (1, 1, CHANNEL) or decode_reply(reply) != ("success", None):
        fail("getResult answered %r" % ((kind, frame_id, channel, decode_reply(reply)),))

    kind, frame_id, channel, message = read_frame(host.stdout)
    if kind != 2 or decode_call(message)[0] != "receiveResult":
        fail("expected receiveResult, got kind %d" % kind)
    counters = json.loads(decode_call(message)[1])
    if counters != {"assessmentsStarted": 0, "assessmentsSubmitted": 0, "exercisesViewed": 0,
                    "workoutsStarted": 0, "workoutsCompleted": 0}:
        fail("unexpected counters %r" % counters)
    host.stdin.write(encode_frame(3, frame_id, bytes([0, 0])))
    host.stdin.flush()

    kind, frame_id, channel, message = read_frame(host.stdout)
    if (kind, frame_id, channel, message) != (4, 0, CHANNEL, b""):
        fail("expected the close frame, got kind %d" % kind)

    host.stdin.close()  # closing the view: end the relay
    code = host.wait()
    if code != 0:
        fail("the relay ended with code %d" % code)
    print("stdio_client: configured, received the counters and the close request")
    os._exit(0)


if __name__ == "__main__":
    main()
