#!/usr/bin/env python3
"""Writes seed inputs for the fuzz targets: one consistent configuration whose tables refer to
one another, as single blocks and as a whole configuration."""
import os
import struct
import sys


def name(text):
    raw = text.encode("cp1251")[:16]
    return raw + b"\0" * (16 - len(raw))


def blocks():
    b = {}
    b[0] = struct.pack("<HHHH", 3, 1, 2, 3) + b"0523" + b"SN0000000001" + b"FW 2.7".ljust(32) \
        + bytes([10, 128, 255, 0, 0xDD, 0x25, 0x03]) + bytes(66)
    codes = [0x0100, 0x0201, 0x0300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0x0100, 0x0400, 0x0402, 0x0002, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]
    b[1] = struct.pack("<H", 2) + struct.pack("<I", 0x1234)[:3] + bytes([5, 0]) \
        + b"".join(struct.pack("<H", c) for c in codes) + bytes([150, 10, 5, 160, 0, 1, 0, 1])
    b[2] = bytes([0, 0, 4, 0, 1, 1, 0, 2, 1, 3, 0])
    pos = [(2, 0), (3, 1), (4, 0), (5, 1)] + [(0, 0)] * 12
    b[3] = bytes([0, 0, 1]) + b"".join(bytes([k, c, r]) for k, (c, r) in enumerate(pos))
    dig = [name("Цифра 1") + bytes([0, 0x03]) + struct.pack("<HH", 100, 100) + bytes([1, 0, 0, 0, 2, 1, 0, 1, 1]),
           name("Цифра 2") + bytes([3, 0x05]) + struct.pack("<HH", 200, 210) + bytes([0, 1, 1, 1, 0, 0, 1, 0, 2])]
    b[4] = bytes([2, 0, len(dig)]) + b"".join(dig)
    ana = [name("Аналог %d" % i) + struct.pack("<HH", 10 + i, 10 + i) + bytes([0, 1, 1, 2, 0, 1])
           + struct.pack("<HH", 885, 0) + bytes([0, 1]) + struct.pack("<HH", 885, 0) + bytes([0]) for i in range(2)]
    b[5] = bytes([2, 0, len(ana)]) + b"".join(ana)
    con = [name("Группа"), bytes([0]) + struct.pack("<I", 100)[:3]], [name("Иванов"), bytes([1]) + struct.pack("<I", 200)[:3]], \
        [name("Все"), bytes([2]) + struct.pack("<I", 0xFFFFFF)[:3]]
    b[6] = bytes([1, 0, len(con)]) + b"".join(a + t for a, t in con)
    b[7] = bytes([0, 0, 2, 1, 0, 2, 0, 1])
    b[8] = bytes([0, 0, 2, 0, 2, 0, 1, 1, 2, 0, 1])
    b[9] = bytes([0, 0, 1, 4, 0]) + struct.pack("<H", 60) + bytes([2, 1, 0, 1, 0, 10, 3, 0])
    b[10] = bytes([0, 0, 2, 2, 1]) + struct.pack("<HH", 2100, 2) + bytes([0xFF, 3]) \
        + struct.pack("<HHHHHH", 1000, 300, 1500, 0xFFFF, 800, 200)
    t3codes = [0x0400, 0x0500, 0x0600, 0x0601, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0]
    b[11] = bytes([0, 0, 1, 2]) + struct.pack("<H", 9) + bytes([6, 0, 0]) \
        + b"".join(struct.pack("<H", c) for c in t3codes) + bytes([20, 5, 5, 8, 5, 8, 5, 10, 5, 60, 60]) \
        + struct.pack("<HBHHHB", 20, 12, 60, 60, 6, 0)
    ext = name("АТС") + bytes([0, 3, 0x12, 0x30]) + name("IP") + bytes([4, 4, 10, 0, 0, 1]) \
        + name("IPv6") + bytes([4, 16, 0x20, 0x01, 0x0D, 0xB8] + [0] * 11 + [1])
    b[12] = bytes([0, 0, 3]) + ext
    msgs = ["Сбор", "Тест связи"]
    b[13] = bytes([0, 0, len(msgs)]) + b"".join(struct.pack("<H", len(m)) + m.encode("utf-16-le") for m in msgs)
    b[14] = bytes([0, 0, 3, 0, 0, 0, 0xFF, 1, 1, 1, 0xFF, 2, 0, 1, 1])
    b[15] = bytes([1, 0, 0, 12, 130])
    b[16] = bytes([1, 0, 12, 1, 0, 0, 116, 10, 60, 0, 30, 0, 3]) + struct.pack("<H", 100) \
        + bytes([8, 0, 0, 1, 1, 25, 18, 0, 0, 1, 1, 25, 0, 5, 0, 0, 1, 0, 0, 0])
    return b


def provider_string(data):
    # FuzzedDataProvider::ConsumeRandomLengthString: a backslash is doubled, "\" + other ends it.
    return data.replace(b"\\", b"\\\\") + b"\\x"


def crc16(data):
    # CRC-16/XMODEM, as the link frames carry it.
    crc = 0
    for byte in data:
        crc ^= byte << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) if crc & 0x8000 else crc << 1
            crc &= 0xFFFF
    return crc


def frame(payload):
    def escaped(data):
        return b"".join(bytes([0x65, b]) if b in (0x7E, 0x65) else bytes([b]) for b in data)
    return b"\x7e" + escaped(payload) + escaped(struct.pack("<H", crc16(payload))) + b"\x7e"


def serial_seeds():
    # First byte: the awaited packet (0: fetch packet 0). Then answers as a station sends them.
    reply = struct.pack("<HI", 3, 8)[:5] + struct.pack("<IHH", 0, 3, 6) + b"\xff\xff"
    reply += b"\xff" * (128 - len(reply))
    structure = struct.pack("<H", 1) + struct.pack("<I", 9)[:3] + bytes([1, 0, 2, 0, 0, 0, 1, 0, 0])
    return {
        "answers": bytes([0]) + frame(b"\x01\x02\x0a\x01") + frame(b"\x25\x01\x02\x00")
        + frame(b"\x22\x12\x30\x00\x15\x06\x24") + frame(b"\x18" + bytes(6))
        + frame(b"\x15$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"),
        "reply-packet": bytes([0]) + frame(b"\x1c\x00\x00" + reply),
        "packet-ack": bytes([1]) + frame(b"\x1d\x00\x00\x00"),
        "structure": bytes([0]) + structure + b"\xff\xff",
        "escapes": bytes([0]) + frame(b"\x13\x7e\x65") + b"\x7e\x7e\x65\x7e",
    }


def main(out_dir):
    b = blocks()
    single = os.path.join(out_dir, "fuzz_block_decoders")
    whole = os.path.join(out_dir, "fuzz_config_roundtrip")
    os.makedirs(single, exist_ok=True)
    os.makedirs(whole, exist_ok=True)
    for i, data in b.items():
        with open(os.path.join(single, "seed-block-%02d" % i), "wb") as f:
            f.write(bytes([i]) + data)
    with open(os.path.join(whole, "seed-config"), "wb") as f:
        f.write(b"".join(provider_string(b[i]) for i in range(17)))
    serial = os.path.join(out_dir, "fuzz_serial_input")
    os.makedirs(serial, exist_ok=True)
    for label, data in serial_seeds().items():
        with open(os.path.join(serial, "seed-" + label), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1])
