#!/usr/bin/env python3
"""The layering check on small trees: each case is one file added to a tree that holds two
features (each with a view and a view model) and what the check must say about it."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"

BASE = {
    "features/alpha/presentation/AlphaBadge.qml": "Item {}\n",
    "features/alpha/presentation/qt/alpha_model.h":
        "class AlphaModel : public ViewModel {\n    Q_OBJECT\n    QML_ELEMENT\n};\n"
        "class Helper {};\nclass AlphaTheme : public QObject {\n    QML_NAMED_ELEMENT(AlphaLook)\n};\n",
    "features/beta/presentation/BetaScreen.qml": "Item { AlphaLocal {} }\n",
    "features/beta/presentation/AlphaLocal.qml": "Item {}\n",
    "common/Shared.qml": "Item {}\n",
}

CASES = [
    # (file, content, expected lines)
    ("common/player/x.h", '#include "features/alpha/domain/a.h"\n',
     ["common/player/x.h: common includes a feature: features/alpha/domain/a.h"]),
    ("core/store/x.h", '#include "features/beta/b.h"\n',
     ["core/store/x.h: core includes a feature: features/beta/b.h"]),
    ("platform/qt/x.cpp", '#include "common/video/v.h"\n',
     ["platform/qt/x.cpp: platform includes common: common/video/v.h"]),
    ("features/beta/data/x.cpp", '#include "features/alpha/domain/a.h"\n',
     ["features/beta/data/x.cpp: feature beta includes feature alpha: features/alpha/domain/a.h"]),
    ("features/beta/presentation/Uses.qml", "Item { AlphaBadge {} }\n",
     ["features/beta/presentation/Uses.qml: feature beta uses AlphaBadge of feature alpha"]),
    ("features/beta/presentation/UsesModel.qml", "Item { AlphaModel { id: m } }\n",
     ["features/beta/presentation/UsesModel.qml: feature beta uses AlphaModel of feature alpha"]),
    ("features/beta/presentation/UsesNamed.qml", "Text { color: AlphaLook.tint }\n",
     ["features/beta/presentation/UsesNamed.qml: feature beta uses AlphaLook of feature alpha"]),
    ("common/UsesFeature.qml", "Item { property AlphaModel model }\n",
     ["common/UsesFeature.qml: common uses AlphaModel of feature alpha"]),
    ("constants/x.h", '#include "theme/color.h"\n',
     ["constants/x.h: constants includes theme: theme/color.h"]),
    ("services/x.cpp", '#include "navigation/router.h"\n',
     ["services/x.cpp: services includes navigation: navigation/router.h"]),
    ("platform/public/x.cpp", '#include "main/qt/kinora_module.h"\n',
     ["platform/public/x.cpp: platform includes main: main/qt/kinora_module.h"]),
    ("core/store/y.h", '#include "ports/http_client.h"\n',
     ["core/store/y.h: core includes ports: ports/http_client.h"]),
    ("navigation/router.cpp", '#include "platform/qt/view_model.h"\n',
     ["navigation/router.cpp: navigation includes platform: platform/qt/view_model.h"]),
    ("main/qt/y.cpp", '#include "embed/face.h"\n',
     ["main/qt/y.cpp: main includes embed: embed/face.h"]),
    # Allowed: downward includes, a feature's own files, main over everything, names in
    # comments and texts, a class that QML does not know.
    ("features/beta/presentation/x.cpp",
     '#include "features/beta/domain/b.h"\n#include "common/player/p.h"\n#include "platform/qt/v.h"\n', []),
    ("main/qt/x.cpp", '#include "features/alpha/a.h"\n#include "common/qt/c.h"\n', []),
    ("common/qt/x.cpp", '#include "platform/qt/view_model.h"\n', []),
    # The same level, a view model below platform on the view-model kit, the public face over
    # the start-up, and names outside src's folders.
    ("services/y.cpp", '#include "persistence/p.h"\n#include "utils/u.h"\n#include "constants/c.h"\n', []),
    ("navigation/qt/y.h", '#include "platform/qt/view_model.h"\n', []),
    ("platform/qt/y.h", '#include "navigation/router.h"\n#include "theme/color.h"\n', []),
    ("embed/y.cpp", '#include "main/qt/kinora_module.h"\n#include "kinora/kinora_module.h"\n', []),
    ("features/alpha/presentation/Own.qml", "Item { AlphaBadge {} AlphaModel {} Shared {} }\n", []),
    ("features/beta/presentation/Quiet.qml",
     "// an AlphaBadge would go here\nText { text: \"AlphaBadge\"; Helper {} }\n", []),
]


def run_check(src):
    done = subprocess.run([sys.executable, str(CHECK), str(src)], capture_output=True, text=True)
    return done.returncode, [line for line in done.stdout.splitlines() if ": " in line]


class CheckLayers(unittest.TestCase):
    def tree(self, extra):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        src = pathlib.Path(folder.name)
        for name, content in {**BASE, **extra}.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(content, encoding="utf-8")
        return src

    def test_each_case(self):
        for name, content, expected in CASES:
            with self.subTest(file=name):
                code, lines = run_check(self.tree({name: content}))
                self.assertEqual(lines, expected)
                self.assertEqual(code, 1 if expected else 0)

    def test_the_module_keeps_its_layers(self):
        code, lines = run_check(CHECK.parents[1] / "src")
        self.assertEqual(lines, [])
        self.assertEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
