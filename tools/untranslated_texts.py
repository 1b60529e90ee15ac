#!/usr/bin/env python3
"""Lists the module's texts in QML and in the view models' C++ that miss the catalogue.

A text is a string literal that reads as words (it holds a blank, or starts with a capital
letter, or is all capitals) and is not handed to qsTr / qsTranslate / QT_TR_NOOP /
QT_TRANSLATE_NOOP / KINORA_TR_NOOP / QCoreApplication::translate. Literals that only name things
are skipped: imports, object names, sources and URLs, comparisons (`type === "Equipment"`),
property keys, and lines that end in `// not shown`, which marks a literal that is no text for
a person (a value compared with the backend's, a log line).

Every text handed to the translation must also be in the catalogue (translations/kinora.ts)
under its context: lupdate passes over a call it cannot read (a marked text inside a function of
its own called `tr` or `translate`), and such a text would never be translated.

Usage: untranslated_texts.py [SRC_DIR]; prints one `file:line: "text"` a line and fails when
there is one.
"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

STRING = re.compile(r'"((?:\\.|[^"\\])*)"')
WORDS = re.compile(r"[A-Za-z\u00c0-\u024f]{2,}")
MARKED = re.compile(
    r"\b(?:qsTr|qsTranslate|QT_TR_NOOP|QT_TRANSLATE_NOOP|KINORA_TR_NOOP|translate|tr)\s*\(\s*"
    r'(?:"(?:\\.|[^"\\])*"\s*,\s*)?$')
NAMES = re.compile(
    r"^\s*(?:import\b|objectName\s*:|source\s*:|.*\bsetObjectName\b|.*\bproperty\s*\(|#\s*include)")
COMPARED = re.compile(r'(?:===|!==|==|!=)\s*$')
COMPARED_AFTER = re.compile(r'^\s*(?:===|!==|==|!=)')
NOT_SHOWN = re.compile(r"//\s*not shown\b")
# C++ folders whose literals a person sees: the view models and the Qt-free controllers that
# build texts for them. The adapters' messages (platform/qt) are diagnostics.
CPP_FOLDERS = ("features/", "common/", "navigation/qt/", "main/qt/")
# The repositories' texts are the backend errors' own (their text form, never a label).
CPP_SKIPPED_FOLDERS = re.compile(r"^features/[^/]+/data/")
CPP_SKIP = re.compile(
    r"QStringLiteral\(\"[a-z][\w.:/-]*\"\)|QLatin1String|qWarning|throw\b|Error\(|"
    r"QML_UNCREATABLE|Q_CLASSINFO|\bcase\b|error\s*=|KINORA_RECORD|addImageProvider|imageProvider\(")


def reads_as_words(text: str) -> bool:
    if not WORDS.search(text) or "://" in text or text.endswith((".qml", ".svg", ".png", ".mp3", ".mp4")):
        return False
    if text.startswith(("qrc:", "image:", "assets/", "audio/", "#", "%", "<")):
        return False
    if re.fullmatch(r"[A-Z][a-z]+(?:[A-Z][a-z0-9]*)+|Q[A-Z]\w+", text):
        return False  # a type's name
    if re.fullmatch(r"[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+", text):
        return False  # an environment variable's name
    return " " in text or text[:1].isupper()


def literals(line: str):
    for match in STRING.finditer(line):
        yield match.start(), match.end(), match.group(1)


def untranslated_in(path: pathlib.Path, is_qml: bool):
    in_block_comment = False
    previous = ""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        # A call wrapped over lines: its opening may end the line before.
        opening, previous = previous, line.split(" //", 1)[0].strip()
        stripped = line.strip()
        if in_block_comment:
            if "*/" in stripped:
                in_block_comment = False
            continue
        if stripped.startswith("/*") and "*/" not in stripped:
            in_block_comment = True
            continue
        if stripped.startswith(("//", "*")) or NAMES.match(line) or NOT_SHOWN.search(line):
            continue
        if not is_qml and CPP_SKIP.search(line):
            continue
        code = line.split(" //", 1)[0] if '"' not in line.split(" //", 1)[-1] else line
        for start, end, text in literals(code):
            before, after = code[:start], code[end:]
            if MARKED.search(opening + " " + before if not before.strip() or before.strip().startswith('"') else before) \
                    or COMPARED.search(before) or COMPARED_AFTER.match(after):
                continue
            if re.match(r"^\s*:", after) or re.search(r"\[\s*$", before):
                continue  # a key of an object literal or an index
            if reads_as_words(text):
                yield number, text


WITH_CONTEXT = re.compile(
    r'\b(?:QT_TRANSLATE_NOOP|KINORA_TR_NOOP|QCoreApplication::translate)\(\s*"([^"]+)"\s*,\s*"((?:\\.|[^"\\])*)"')
QS_TR = re.compile(r'\bqsTr\(\s*"((?:\\.|[^"\\])*)"')


def unescaped(literal: str) -> str:
    return literal.encode("latin-1", "backslashreplace").decode("unicode_escape")


def catalogued(catalogue: pathlib.Path):
    entries = set()
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            entries.add((name, message.findtext("source")))
    return entries


def missing_from_catalogue(path: pathlib.Path, relative: str, entries):
    text = path.read_text(encoding="utf-8")
    marked = [(m.start(), m.group(1), m.group(2)) for m in WITH_CONTEXT.finditer(text)]
    if path.suffix == ".qml":
        marked += [(m.start(), path.stem, m.group(1)) for m in QS_TR.finditer(text)]
    for start, context, literal in marked:
        if (context, unescaped(literal)) not in entries:
            yield f'{relative}:{text.count(chr(10), 0, start) + 1}: "{literal}" is marked for "{context}" ' \
                  "but not in the catalogue"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    catalogue = src.parent / "translations" / "kinora.ts"
    entries = catalogued(catalogue) if catalogue.exists() else set()
    found = []
    for path in sorted(src.rglob("*")):
        relative = path.relative_to(src).as_posix()
        if path.suffix in (".qml", ".cpp", ".h"):
            found.extend(missing_from_catalogue(path, relative, entries))
        if path.suffix == ".qml":
            is_qml = True
        elif path.suffix in (".cpp", ".h") and relative.startswith(CPP_FOLDERS) \
                and not CPP_SKIPPED_FOLDERS.match(relative):
            is_qml = False
        else:
            continue
        for number, text in untranslated_in(path, is_qml):
            found.append(f'{relative}:{number}: "{text}"')
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} texts outside the catalogue: give each to qsTr (QML), QT_TR_NOOP or "
              "QCoreApplication::translate (view models) or KINORA_TR_NOOP (the Qt-free core), "
              "or end the line with `// not shown` when the literal is no text for a person",
              file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
