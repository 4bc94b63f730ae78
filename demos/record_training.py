#!/usr/bin/env python3
"""Records demos/training.json: a scripted player who goes from the menu through the whole
training into "Game".

Scripted input cannot look at the screen, so the aim at the pig, its meat and the zombie is
recorded here in closed loop: the game is run headless up to a frame, its report says where the
player stands, where it looks and where the lesson's target is, and the input for the next few
frames is chosen from that. Headless runs are exact replays (fixed seed, fixed 1/60 s frames, ads
off), so the finished file replays the same run. Record again when the world, the creatures or
the movement change:

    demos/record_training.py build/app/blockisle demos/training.json

The menu's Play button and the block picker's Stone and Close are clicked where they are on the
1280x720 screen of headless runs.
"""
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

SEED = "1"
PLAY = (640, 331)
PICK_STONE, PICK_CLOSE = (600, 237), (640, 184)


class Recorder:
    def __init__(self, binary):
        self.binary = binary
        self.events = []
        self.held = {"Vertical": 0.0, "Mouse X": 0.0}
        self.last_jump = self.last_swing = -100
        self.work = tempfile.mkdtemp(prefix="blockisle-record-")

    def at(self, frame, **event):
        self.events.append(dict(frame=frame, **event))

    def tap(self, frame, pointer=0, xy=None):
        for down, f in ((True, frame), (False, frame + 2)):
            e = {"pointer": pointer, "down": down}
            if xy:
                e.update(x=xy[0], y=xy[1])
            self.at(f, **e)

    def axis(self, frame, name, value):
        if abs(self.held[name] - value) > 1e-6:
            self.at(frame, axis=name, value=round(value, 3))
            self.held[name] = value

    def jump(self, frame):
        self.at(frame, button="Jump", down=True)
        self.at(frame + 8, button="Jump", down=False)
        self.last_jump = frame

    def write(self, path):
        events = sorted(self.events, key=lambda e: e["frame"])
        with open(path, "w") as out:
            out.write('{"events": [\n')
            out.write(",\n".join("  " + json.dumps(e) for e in events))
            out.write("\n]}\n")

    def run(self, frames):
        """The report after `frames` frames of a fresh start with the input so far."""
        data = os.path.join(self.work, "data")
        subprocess.run(["rm", "-rf", data], check=True)
        script, report = os.path.join(self.work, "in.json"), os.path.join(self.work, "r.json")
        self.write(script)
        env = dict(os.environ, XDG_DATA_HOME=data)
        subprocess.run([self.binary, "--headless", "--seed", SEED, "--ads", "off", "--frames",
                        str(frames), "--input", script, "--report", report],
                       env=env, check=True, capture_output=True)
        with open(report) as f:
            return json.load(f)

    def steer(self, frame, report, near, swing):
        """Turns toward the target, walks up to it (hopping up steps) and swings when close."""
        train = report["training"]
        p, t = report["player"]["position"], train["target"]
        dx, dz = t[0] - p[0], t[2] - p[2]
        dist = math.hypot(dx, dz)
        error = (math.degrees(math.atan2(dx, dz)) - train["heading"] + 180) % 360 - 180
        # About 5 degrees a frame at full deflection; turn most of the error in the next frames.
        self.axis(frame, "Mouse X", max(-1.0, min(1.0, error / 25.0 * 0.6)))
        self.axis(frame, "Vertical", 1.0 if dist > near else 0.0)
        if dist > near and frame - self.last_jump >= 20 and t[1] - p[1] > 0.3:
            self.jump(frame)
        if swing and dist < 2.5 and abs(error) < 30 and frame - self.last_swing >= 42:
            self.tap(frame)
            self.last_swing = frame


def record(binary, out):
    r = Recorder(binary)
    try:
        play(r, out)
    finally:
        shutil.rmtree(r.work, ignore_errors=True)


def play(r, out):
    r.tap(10, xy=PLAY)
    frame, done = 20, set()
    while frame < 12000:
        report = r.run(frame)
        if report["scene"] == "Game":
            r.write(out)
            print(f"{out}: in the game after {frame} frames; replay with --frames {frame + 100}")
            return
        train = report.get("training") or {}
        step, target = train.get("step", 0), train.get("target")
        g, chunk = frame, 5  # the report is of the frame before `frame`
        if step == 4:  # the axe lies ahead: walk onto it
            if "axe" not in done:
                r.axis(g, "Vertical", 1.0)
                for f in range(g, g + 110, 20):
                    r.jump(f)
                r.at(g + 110, axis="Vertical", value=0)
                r.held["Vertical"] = 0.0
                done.add("axe")
            chunk = 120
        elif step == 6 and "tap" not in done:
            r.tap(g)
            done.add("tap")
        elif step == 9 and target:  # the pig, looked at a little from above
            if "look down" not in done:
                r.at(g, axis="Mouse Y", value=-0.5)
                r.at(g + 4, axis="Mouse Y", value=0)
                done.add("look down")
            r.steer(g, report, 0.8, True)
        elif step in (10, 11) and target and report["meat"] == 0:  # its meat
            r.steer(g, report, 0.2, False)
        elif step == 11 and report["meat"] > 0 and "eat" not in done:
            r.axis(g, "Vertical", 0.0)
            r.axis(g, "Mouse X", 0.0)
            r.at(g, key="F")
            r.tap(g + 10)
            done.add("eat")
            chunk = 30
        elif step == 13 and "remove" not in done:  # bare hands, look down, remove
            r.axis(g, "Vertical", 0.0)
            r.axis(g, "Mouse X", 0.0)
            r.at(g, key="Alpha1")
            r.at(g + 2, axis="Mouse Y", value=-1)
            r.at(g + 10, axis="Mouse Y", value=0)
            r.tap(g + 20)
            done.add("remove")
            chunk = 30
        elif step == 15 and "place" not in done:  # pick stone, close the picker, place
            r.at(g, key="E")
            r.tap(g + 5, xy=PICK_STONE)
            r.tap(g + 10, xy=PICK_CLOSE)
            r.tap(g + 20, pointer=1)
            done.add("place")
            chunk = 40
        elif step == 17 and "bed" not in done:
            r.at(g, key="B")
            done.add("bed")
            chunk = 20
        elif step == 19 and target:  # the axe again, look up, fight
            if "look up" not in done:
                r.at(g, key="Alpha2")
                r.at(g, axis="Mouse Y", value=1)
                r.at(g + 14, axis="Mouse Y", value=0)
                done.add("look up")
            r.steer(g, report, 1.2, True)
        else:
            r.axis(g, "Vertical", 0.0)
            r.axis(g, "Mouse X", 0.0)
            chunk = 20
        frame += chunk
    sys.exit("the training did not end in the game within 12000 frames")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: record_training.py BLOCKISLE_BINARY OUT.json")
    record(sys.argv[1], sys.argv[2])
