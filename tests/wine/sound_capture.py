#!/usr/bin/env python3
"""Finds the game's sounds in what Wine wrote through ALSA's file device: the menu music near its start and
the jump somewhere after it, each by its tone and length (a normalised correlation of the waveform over the
sound's whole length), never by its timing, which Wine's capture does not keep.
Usage: sound_capture.py CAPTURE.wav MENU_MUSIC.wav JUMP.wav. Exit 1 with the reason when one is missing."""
import struct
import sys

RATE = 22050 / 8  # both sides are compared at this rate, averaged down


def read_wave(path, whole_file_data=False):
    """The samples of a PCM or float WAV as floats, mono, with its rate. ALSA's file device leaves the data
    size at 0 when the program is ended before it closes the device: then the data runs to the file's end."""
    data = open(path, "rb").read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        sys.exit(f"FAIL: {path} is not a WAV file")
    at, fmt, samples = 12, None, None
    while at + 8 <= len(data):
        tag, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        body = at + 8
        if tag == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", data, body)
            if fmt[0] == 0xFFFE:  # extensible: the sub-format's first two bytes are the format tag
                fmt = (struct.unpack_from("<H", data, body + 24)[0],) + fmt[1:]
        elif tag == b"data":
            end = len(data) if whole_file_data or size == 0 or body + size > len(data) else body + size
            samples = data[body:end]
            break
        at = body + size + (size & 1)
    if fmt is None or samples is None:
        sys.exit(f"FAIL: {path} has no format or no data chunk")
    tag, channels, rate, _, align, bits = fmt
    count = len(samples) // align
    if tag == 3 and bits == 32:
        values = struct.unpack_from(f"<{count * channels}f", samples)
    elif tag == 1 and bits in (16, 32):
        code, scale = ("h", 32768.0) if bits == 16 else ("i", 2147483648.0)
        values = [v / scale for v in struct.unpack_from(f"<{count * channels}{code}", samples)]
    else:
        sys.exit(f"FAIL: {path}: format {tag} with {bits} bits is not read here")
    mono = [sum(values[i:i + channels]) / channels for i in range(0, len(values), channels)]
    return mono, rate


def averaged_down(samples, rate):
    ratio = rate / RATE
    out, n = [], int(len(samples) / ratio)
    for j in range(n):
        a, b = int(j * ratio), max(int((j + 1) * ratio), int(j * ratio) + 1)
        out.append(sum(samples[a:b]) / (b - a))
    return out


def best_match(capture, reference, starts):
    """The highest normalised correlation of the reference with the capture at any of the starts."""
    ref_norm = sum(v * v for v in reference) ** 0.5
    best, where = 0.0, None
    n = len(reference)
    for s in starts:
        window = capture[s:s + n]
        if len(window) < n:
            break
        energy = sum(v * v for v in window)
        if energy <= 0:
            continue
        score = sum(map(float.__mul__, window, reference)) / (ref_norm * energy ** 0.5)
        if score > best:
            best, where = score, s
    return best, where


def main():
    capture_path, menu_path, jump_path = sys.argv[1:4]
    captured, rate = read_wave(capture_path)
    capture = averaged_down(captured, rate)
    menu = averaged_down(*read_wave(menu_path))
    jump = averaged_down(*read_wave(jump_path))
    seconds = len(captured) / rate
    print(f"capture: {seconds:.1f} s at {rate} Hz")
    if max((abs(v) for v in captured), default=0) < 0.01:
        sys.exit("FAIL: the capture is silent")

    # The menu music's first second, within the capture's first twelve seconds.
    opening = menu[: int(RATE)]
    music, music_at = best_match(capture, opening, range(0, int(12 * RATE)))
    print(f"menu music: correlation {music:.2f}" + (f" at {music_at / RATE:.2f} s" if music_at is not None else ""))
    if music < 0.6:
        sys.exit("FAIL: the menu music is not in the capture")

    # The jump anywhere after the music began: Wine mixes at a gain of its own, so it is not the loudest.
    starts = range(music_at, len(capture))
    heard, heard_at = best_match(capture, jump, starts)
    print(f"jump: correlation {heard:.2f}" + (f" at {heard_at / RATE:.2f} s" if heard_at is not None else ""))
    if heard < 0.5:  # the other effects and the music alone stay under 0.2
        sys.exit("FAIL: the jump is not in the capture")
    print("PASS: the menu music and a jump are in the capture")


if __name__ == "__main__":
    main()
