"""The program's texts in a language, as its .ts file translates them
(translations/vantrel_LANGUAGE.ts): what a test expects a screen reader or
the web page to give in that language."""

import functools
import os
import xml.etree.ElementTree as ET

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


@functools.lru_cache(maxsize=None)
def _entries(language):
    """The finished entries of the language's file, by context, source and
    disambiguation (None where there is none)."""
    found = {}
    root = ET.parse(os.path.join(FOLDER, f"vantrel_{language}.ts")).getroot()
    for context in root.iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") is None and translation.text:
                found[(context.findtext("name"), message.findtext("source"),
                       message.findtext("comment"))] = translation.text
    return found


def translated(language, text, context="TForm1", comment=None):
    """A text of the program (of the web page in the context WebPage; a
    caption with the comment "caption") in the language, or for English
    (language None) the text itself."""
    if language is None:
        return text
    return _entries(language)[(context, text, comment)]


def announced(language, name, value):
    """What a screen reader hears of a slider's value: "Red 10"."""
    return translated(language, "%1 %2", "Announcement").replace(
        "%1", translated(language, name)).replace("%2", str(value))
