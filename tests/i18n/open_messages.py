"""Prints each message of a .ts file that a player would not see translated,
one a line with the language and the text: unfinished, vanished or empty,
a numerus form left empty, or a translation that lost or gained a place
such as %1 or %n. Exits 1 when there is any."""
import re
import sys
import xml.etree.ElementTree as ET

PLACE = re.compile(r"%(?:\d|n)")


def faults(message):
    source = message.findtext("source", "")
    translation = message.find("translation")
    kind = translation.get("type", "") if translation is not None else "unfinished"
    if kind in ("unfinished", "vanished", "obsolete"):
        yield kind
        return
    forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
    for number, form in enumerate(forms, 1):
        text = "".join(form.itertext())
        what = f"numerus form {number}" if len(forms) > 1 else "translation"
        if not text.strip():
            yield f"{what} empty"
        elif sorted(set(PLACE.findall(text))) != sorted(set(PLACE.findall(source))):
            yield f"{what} {text!r} has other places than the source"


def main(path):
    root = ET.parse(path).getroot()
    language = root.get("language", "?")
    found = False
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            for fault in faults(message):
                found = True
                print(f"{language}: {name} {message.findtext('source', '')!r}: {fault}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
