# SPDX-License-Identifier: GPL-3.0-or-later
"""A go-between on the sound server's socket that passes every command at once and holds
back each block of samples by a fixed delay, as a server that gets to a stream's samples
some time after the command before them (a flush) does on a busy machine."""

import os
import socket
import struct
import threading
import time

# Every frame of the server's native protocol starts with five big-endian 32-bit words:
# payload length, channel, offset (two words) and flags. Commands travel on channel
# 0xffffffff; a stream's samples on the stream's own channel.
_DESCRIPTOR = struct.Struct(">IIIII")
_COMMAND_CHANNEL = 0xFFFFFFFF


class LateSamplesProxy:
    """Listens at `path` and connects each client to the server at `server_path`. Samples
    from the client reach the server `delay_seconds` after the frames before them; nothing
    else is held. Clients must not use shared memory (environment() says so), since the
    proxy passes bytes, not file descriptors, and samples in shared memory would pass it by."""

    def __init__(self, folder, server_path, delay_seconds):
        self.path = os.path.join(folder.run, "late-samples")
        self.config = os.path.join(folder.root, "client-no-shm.conf")
        self.server_path = server_path
        self.delay = delay_seconds
        self.samples_held = 0
        self._folder = folder
        self._listener = None
        self._sockets = []
        self._threads = []
        self._stopping = False
        self._lock = threading.Lock()

    def environment(self):
        """The folder's environment with the client pointed at the proxy, shared memory off."""
        env = self._folder.environment()
        env["PULSE_SERVER"] = "unix:" + self.path
        env["PULSE_CLIENTCONFIG"] = self.config
        return env

    def start(self):
        with open(self.config, "w") as config:
            config.write("enable-shm = no\nenable-memfd = no\n")
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(self.path)
        self._listener.listen(16)
        self._listener.settimeout(0.2)
        self._spawn(self._accept)
        return self

    def stop(self):
        self._stopping = True
        with self._lock:
            for sock in self._sockets:
                try:
                    sock.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                sock.close()
        if self._listener is not None:
            self._listener.close()
        for thread in self._threads:
            thread.join(timeout=2)
        if os.path.exists(self.path):
            os.unlink(self.path)

    def _spawn(self, target, *args):
        thread = threading.Thread(target=target, args=args, daemon=True)
        self._threads.append(thread)
        thread.start()

    def _accept(self):
        while not self._stopping:
            try:
                client, _ = self._listener.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(self.server_path)
            with self._lock:
                self._sockets += [client, server]
            self._spawn(self._client_to_server, client, server)
            self._spawn(self._pass_through, server, client)

    def _client_to_server(self, source, target):
        pending = b""
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                pending += data
                # Whole frames only: a command goes on at once, samples after the delay.
                while len(pending) >= _DESCRIPTOR.size:
                    length, channel, _, _, _ = _DESCRIPTOR.unpack_from(pending)
                    end = _DESCRIPTOR.size + length
                    if len(pending) < end:
                        break
                    frame, pending = pending[:end], pending[end:]
                    if channel != _COMMAND_CHANNEL:
                        time.sleep(self.delay)
                        self.samples_held += 1
                    target.sendall(frame)
        except OSError:
            pass
        self._close_both(source, target)

    def _pass_through(self, source, target):
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                target.sendall(data)
        except OSError:
            pass
        self._close_both(source, target)

    @staticmethod
    def _close_both(*sockets):
        for sock in sockets:
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
