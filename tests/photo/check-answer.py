#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""check-answer.py FILE WIDTH HEIGHT [--empty | --any] < answer: checks one answer of
`rezistika --read-photo` against the command's contract, with the colour code worked out here
on its own: one JSON object naming the file as given and the photo's size; at most five
proposals, best first, no two with the same bands, scores 0..1 not increasing; bands by
colour name in reading order under a 3, 4 or 5 band layout; value_ohms the exact nominal of
the bands, tolerance as the window writes it. --empty: no proposal, and a one-line reason;
--any: either."""
import json
import sys
from decimal import Decimal

COLOURS = ["silver", "gold", "black", "brown", "red", "orange",
           "yellow", "green", "blue", "violet", "grey", "white"]
TOLERANCES = {"silver": "10%", "gold": "5%", "brown": "1%", "red": "2%", "green": "0,5%",
              "blue": "0,25%", "violet": "0,1%", "grey": "0,05%"}
DIGITS = {name: digit for digit, name in enumerate(COLOURS[2:])}
EXPONENTS = {name: exponent for exponent, name in enumerate(COLOURS, start=-2)}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def expected(bands):
    digits = 3 if len(bands) == 5 else 2
    if any(band not in DIGITS for band in bands[:digits]):
        fail(f"{bands}: a digit band without a digit colour")
    value = Decimal("".join(str(DIGITS[band]) for band in bands[:digits]))
    value = value.scaleb(EXPONENTS[bands[digits]])
    tolerance = TOLERANCES.get(bands[digits + 1], "??%") if len(bands) > 3 else "20%"
    return value, tolerance


def main():
    file, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    text = sys.stdin.read()
    empty = "--empty" in sys.argv[4:]
    if "--any" in sys.argv[4:]:
        empty = not json.loads(text)["proposals"]
    if text.count("\n") != 1 or not text.endswith("\n"):
        fail("the answer is not one line")
    answer = json.loads(text, parse_float=Decimal)
    if (answer["file"], answer["width"], answer["height"]) != (file, width, height):
        fail(f"file and size are {answer['file']!r} {answer['width']}×{answer['height']}")
    proposals = answer["proposals"]
    if empty:
        reason = answer.get("reason", "")
        if proposals or not reason or "\n" in reason:
            fail(f"expected no proposal and a reason: {text}")
        return
    if not 1 <= len(proposals) <= 5:
        fail(f"{len(proposals)} proposals")
    scores = [proposal["score"] for proposal in proposals]
    if any(not 0 <= score <= 1 for score in scores) or scores != sorted(scores, reverse=True):
        fail(f"scores {scores}")
    seen = set()
    for proposal in proposals:
        bands = proposal["bands"]
        if len(bands) not in (3, 4, 5) or any(band not in COLOURS for band in bands):
            fail(f"bands {bands}")
        if tuple(bands) in seen:
            fail(f"bands {bands} twice")
        seen.add(tuple(bands))
        value, tolerance = expected(bands)
        if Decimal(proposal["value_ohms"]) != value or proposal["tolerance"] != tolerance:
            fail(f"{bands}: {proposal['value_ohms']} {proposal['tolerance']}, "
                 f"expected {value} {tolerance}")


main()
