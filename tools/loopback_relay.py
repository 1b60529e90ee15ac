#!/usr/bin/env python3
"""A TCP relay on loopback that stands for the network between the module and its backend.

    tools/loopback_relay.py TARGET_PORT [--rate BYTES_PER_SECOND]

Listens on a free loopback port, prints "listening on http://127.0.0.1:<port>" and forwards every
connection to TARGET_PORT on loopback, answers at most --rate bytes a second per connection (so
that fetching takes long enough to be seen). Stopping it (SIGTERM) is the network going away: the
relayed connections close and new ones are refused.
"""
import argparse
import asyncio
import signal
import sys


async def pipe(reader, writer, rate):
    try:
        while chunk := await reader.read(16 * 1024 if rate == 0 else max(1, min(16 * 1024, rate // 10))):
            writer.write(chunk)
            await writer.drain()
            if rate:
                await asyncio.sleep(len(chunk) / rate)
    except (ConnectionError, asyncio.CancelledError):
        pass
    finally:
        writer.close()


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("target_port", type=int)
    parser.add_argument("--rate", type=int, default=0, help="bytes a second per answer; 0: no limit")
    args = parser.parse_args()

    async def relay(client_reader, client_writer):
        try:
            server_reader, server_writer = await asyncio.open_connection("127.0.0.1", args.target_port)
        except OSError:
            client_writer.close()
            return
        await asyncio.gather(pipe(client_reader, server_writer, 0), pipe(server_reader, client_writer, args.rate))

    server = await asyncio.start_server(relay, "127.0.0.1", 0)
    port = server.sockets[0].getsockname()[1]
    print(f"listening on http://127.0.0.1:{port}", flush=True)
    stop = asyncio.Event()
    asyncio.get_running_loop().add_signal_handler(signal.SIGTERM, stop.set)
    async with server:
        await stop.wait()
    sys.exit(0)


if __name__ == "__main__":
    asyncio.run(main())
