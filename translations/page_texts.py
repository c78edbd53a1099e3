"""Writes translations.js, the web page's own texts (web/page.js, the
context WebPage) in every language of the program, from the same .ts files
as the program's texts: the languages, as the files name them ("de",
"pt_BR"), and for each English text its translation in each language. The
web build runs it (cmake/WebSite.cmake):

    python3 translations/page_texts.py OUTPUT translations/vantrel_de.ts ...

An entry left unfinished is left out: the page shows the English text."""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

CONTEXT = "WebPage"
HEADER = """\
// The web page's own texts in each language of the program, from
// translations/vantrel_*.ts; written by the build (translations/page_texts.py).
"""


def texts(ts):
    """The page's texts in one .ts file, {English: translation}."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            if message.find("comment") is not None:
                sys.exit(f"{ts}: the page's texts take no disambiguation comment "
                         f"({message.findtext('source')!r})")
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if (translation.text or "").strip():
                found[message.findtext("source")] = translation.text
    return found


def main():
    output, *files = sys.argv[1:]
    languages = []
    by_text = {}
    for ts in sorted(files):
        language = re.sub(r"^vantrel_", "", os.path.splitext(os.path.basename(ts))[0])
        languages.append(language)
        for text, translation in texts(ts).items():
            by_text.setdefault(text, {})[language] = translation
    lines = [f"    {json.dumps(text)}: {json.dumps(translations, ensure_ascii=False)}"
             for text, translations in sorted(by_text.items())]
    with open(output, "w", encoding="utf-8") as file:
        file.write(HEADER + "self.VANTREL_TRANSLATIONS = {\n"
                   f"  languages: {json.dumps(languages)},\n"
                   f"  {CONTEXT}: {{\n" + ",\n".join(lines) + "\n  },\n};\n")


if __name__ == "__main__":
    main()
