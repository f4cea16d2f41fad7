"""Draws a DXF file's model space with ezdxf's drawing add-on and checks that
entities of the named DXF types show something (for entities ezdxf has no
class for: their proxy graphics), and that the audit is clean.

Usage: ezdxf_draw_check.py FILE.dxf TYPE[:TEXT] ...
  TYPE       every entity of this DXF type draws at least one primitive;
  TYPE:TEXT  and the entities of the type draw, among them, the text TEXT.
"""
import sys
from collections import defaultdict

import ezdxf
from ezdxf.addons.drawing.backend import Backend
from ezdxf.addons.drawing.frontend import Frontend
from ezdxf.addons.drawing.properties import RenderContext

ezdxf.options.load_proxy_graphics = True


class Recorder(Backend):
    """Counts what each top-level entity draws, and the texts it draws."""

    def __init__(self):
        super().__init__()
        self.drawn = defaultdict(int)
        self.texts = defaultdict(list)

    def _top(self):
        return self.entity_stack[0][0] if self.entity_stack else None

    def _count(self):
        top = self._top()
        if top is not None:
            self.drawn[top.dxf.handle] += 1

    def set_background(self, color):
        pass

    def draw_point(self, pos, properties):
        self._count()

    def draw_line(self, start, end, properties):
        self._count()

    def draw_filled_polygon(self, points, properties):
        self._count()

    def draw_text(self, text, transform, properties, cap_height):
        self._count()
        top = self._top()
        if top is not None:
            self.texts[top.dxf.handle].append(text.strip())

    def get_font_measurements(self, cap_height, font=None):
        from ezdxf.tools.fonts import FontMeasurements

        return FontMeasurements(baseline=0, cap_height=cap_height, x_height=cap_height * 0.5,
                                descender_height=cap_height * 0.2)

    def get_text_line_width(self, text, cap_height, font=None):
        return len(text) * cap_height * 0.7

    def clear(self):
        pass


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    doc = ezdxf.readfile(argv[1])
    failures = []
    auditor = doc.audit()
    for error in auditor.errors:
        failures.append("audit: " + error.message)
    for fix in auditor.fixes:
        failures.append("audit fixed: " + fix.message)

    recorder = Recorder()
    Frontend(RenderContext(doc), recorder).draw_layout(doc.modelspace(), finalize=True)
    msp = doc.modelspace()
    for wanted in argv[2:]:
        dxftype, _, text = wanted.partition(":")
        entities = [e for e in msp if e.dxftype() == dxftype]
        if not entities:
            failures.append(f"no {dxftype} in model space")
            continue
        for e in entities:
            count = recorder.drawn.get(e.dxf.handle, 0)
            print(f"{dxftype} {e.dxf.handle}: {count} primitives, texts {recorder.texts.get(e.dxf.handle, [])}")
            if count == 0:
                failures.append(f"{dxftype} {e.dxf.handle} draws nothing")
        if text and not any(text in recorder.texts.get(e.dxf.handle, []) for e in entities):
            failures.append(f"no {dxftype} draws the text {text!r}")
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
