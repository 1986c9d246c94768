#!/usr/bin/env python3
"""Checks that every translation keeps what the program fills in or reads:
the same %1..%9 placeholders as its English, %n in every plural form of a
plural text, and an & shortcut where the English has one; and that a text in
the files of two parts of one language is translated alike (lrelease keeps
only one of them).
Usage: check_ts.py FILE.ts...; lists each fault and exits 1 when there is one."""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%[1-9]")
# An & that marks a shortcut: not "&&" and not an escaped entity in the text.
SHORTCUT = re.compile(r"(?<!&)&(?![&\s])")

faults = 0
first = {}  # (folder, context, source, comment) -> (path, translation)
for path in sys.argv[1:]:
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            forms = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
            key = (path.rsplit("/", 1)[0], name, source, message.findtext("comment"))
            if key in first and first[key][1] != forms:
                faults += 1
                print(f"{path}: {name}: {source!r} is {forms!r} here and {first[key][1]!r} in {first[key][0]}")
            first.setdefault(key, (path, forms))
            for form in forms:
                problems = []
                if sorted(set(PLACEHOLDER.findall(form))) != sorted(set(PLACEHOLDER.findall(source))):
                    problems.append("placeholders differ")
                if message.get("numerus") == "yes" and "%n" in source and "%n" not in form:
                    problems.append("%n missing")
                if bool(SHORTCUT.search(source)) != bool(SHORTCUT.search(form)):
                    problems.append("shortcut & differs")
                for problem in problems:
                    faults += 1
                    print(f"{path}: {name}: {problem}: {source!r} -> {form!r}")
sys.exit(1 if faults else 0)
