#!/usr/bin/env bash
# Pictures of the flies' level-of-detail switches for people to look at: runs the switch
# test of a build (default build/) with KELVARO_FLY_DETAIL_SHOTS, then puts the two levels
# at each switch point side by side, cropped round the fly and enlarged, into
# docs/fly-detail/: switch-0-at-20px.png (full detail | level 1), switch-1-at-6px.png
# (level 1 | level 2).
#   bash scripts/fly-detail-shots.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
KELVARO_FLY_DETAIL_SHOTS="$shots" bash "$root/scripts/with-display.sh" \
  "$build/bin/test_game_draw" --gtest_filter='FlyDetailGL.EachSwitch*' >/dev/null
mkdir -p "$root/docs/fly-detail"
python3 - "$shots" "$root/docs/fly-detail" <<'PY'
import struct, sys, zlib

def read_png(path):  # 8-bit RGB, as the test writes
    data, i, idat = open(path, 'rb').read(), 8, b''
    while i < len(data):
        n, = struct.unpack('>I', data[i:i + 4])
        kind, body = data[i + 4:i + 8], data[i + 8:i + 8 + n]
        i += 12 + n
        if kind == b'IHDR':
            w, h = struct.unpack('>II', body[:8])
        elif kind == b'IDAT':
            idat += body
    raw, stride, rows, prev, k = zlib.decompress(idat), w * 3, [], bytearray(w * 3), 0
    for _ in range(h):
        f, line = raw[k], bytearray(raw[k + 1:k + 1 + stride])
        k += 1 + stride
        for x in range(stride):
            a = line[x - 3] if x >= 3 else 0
            b, c = prev[x], prev[x - 3] if x >= 3 else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, rows

def write_png(path, w, h, rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    raw = b''.join(b'\0' + bytes(r) for r in rows)
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                           + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

shots, out = sys.argv[1], sys.argv[2]
for name, levels, crop, scale in (('switch-0-at-20px', (0, 1), 64, 4), ('switch-1-at-6px', (1, 2), 24, 10)):
    images = [read_png(f'{shots}/{name}-level-{level}.png') for level in levels]
    rows = []
    for y in range(crop * scale):
        row = bytearray()
        for n, (w, h, src) in enumerate(images):
            sy = h // 2 - crop // 2 + y // scale
            for x in range(crop * scale):
                sx = w // 2 - crop // 2 + x // scale
                row += src[sy][sx * 3:sx * 3 + 3]
            if n == 0:
                row += b'\xff' * 24  # an 8-pixel white gap
        rows.append(row)
    write_png(f'{out}/{name}.png', 2 * crop * scale + 8, crop * scale, rows)
PY
echo "written: docs/fly-detail/switch-0-at-20px.png, docs/fly-detail/switch-1-at-6px.png"
