"""The score. A line reads "note:beats ...": "-" is a rest, the default is one beat and "|" is a bar line."""

import numpy as np

from catalogue import NORMAL, sound
from dsp import frames, reverb, stereo, uniform, vary, wrap
from instruments import (bass, flute, guitar, music_box, piano, pitch_of, shaker, snare, spiccato, strings, war_drum)

RING_OUT = 8  # Seconds of room for the last notes to die away.

# Voicings, from the bass note upwards.
CHORDS = {
    "Am": "A2 E3 A3 C4 E4", "Bb": "Bb2 F3 Bb3 D4 F4", "Bm": "B2 F#3 B3 D4 F#4", "C": "C3 G3 C4 E4 G4",
    "D": "D3 A3 D4 F#4 A4", "Dm": "D2 A2 D3 F3 A3", "Em": "E2 B2 E3 G3 B3", "F": "F2 C3 F3 A3 C4",
    "G": "G2 D3 G3 B3 D4", "Gm": "G2 D3 G3 Bb3 D4", "A": "A2 E3 A3 C#4 E4",
}


class Piece:
    """A stereo recording that parts are played into. Positions are in bars."""

    def __init__(self, tempo, beats_per_bar, chords):
        self.beat = 60 / tempo
        self.beats_per_bar = beats_per_bar
        self.chords = [[pitch_of(note) for note in CHORDS[name].split()] for name in chords.split()]
        self.seconds = len(self.chords) * beats_per_bar * self.beat
        self.track = np.zeros((frames(self.seconds + RING_OUT), 2))

    def play(self, samples, beat, gain, pan):
        start = frames(beat * self.beat + uniform(0, 0.008))  # No player is exactly on time.
        angle = (pan + 1) * np.pi / 4
        self.track[start:start + len(samples)] += np.outer(samples * vary(gain, 0.12), (np.cos(angle), np.sin(angle)))

    def melody(self, instrument, bar, line, gain, pan=0.15):
        beat = bar * self.beats_per_bar
        for word in line.replace("|", " ").split():
            note, _, length = word.partition(":")
            beats = float(length or 1)
            if note != "-":
                self.play(instrument(pitch_of(note), beats * self.beat), beat, gain, pan)
            beat += beats

    def arpeggio(self, instrument, bars, pattern, gain, pan=-0.3, octave=0):
        """`pattern` divides a bar evenly; a digit picks a note of the bar's chord and "." is a rest."""
        step = self.beats_per_bar / len(pattern)
        for bar, beat, mark in self._marks(bars, pattern):
            pitch = self.chords[bar][int(mark)] * 2 ** octave
            self.play(instrument(pitch, step * self.beat), beat, gain, pan)

    def pad(self, bars, gain):
        for voice, pan in (("1", -0.6), ("2", 0), ("3", 0.6)):
            self.arpeggio(strings, bars, voice, gain, pan)

    def drum(self, instrument, bars, pattern, gain, pan=0):
        """In `pattern`, "X" is a strong stroke and "x" a weak one."""
        for _, beat, mark in self._marks(bars, pattern):
            self.play(instrument(), beat, gain if mark == "X" else gain / 2, pan)

    def close(self, instrument, gain):
        """Spreads the first chord after the last bar and lets it die, so the piece can both end and repeat."""
        for index, pitch in enumerate(self.chords[0]):
            self.play(instrument(pitch, 2), len(self.chords) * self.beats_per_bar + 0.12 * index, gain,
                      0.2 * index - 0.4)
        self.seconds += 4.5

    def record(self, hall, wet):
        return stereo(*(wrap(reverb(channel, hall, wet), self.seconds) for channel in self.track.T))

    def _marks(self, bars, pattern):
        for bar in bars:
            for index, mark in enumerate(pattern):
                if mark != ".":
                    yield bar, (bar + index / len(pattern)) * self.beats_per_bar, mark


@sound("music/menu", NORMAL + 2, loops=True)
def menu():
    piece = Piece(76, 4, "Am F C G Am F G Am F G C Am F G Em Em")
    piece.arpeggio(guitar, range(16), "01234321", 0.3)
    piece.pad(range(4, 16), 0.09)
    piece.arpeggio(bass, range(8, 16), "0", 0.3, 0)
    piece.melody(piano, 0, """-:2 E5 D5:.5 C5:.5 | A4:3 C5 | G4:1.5 C5:.5 E5 G5 | D5:4 |
                              -:1 E5 A5 G5:.5 E5:.5 | C5:2 A4 C5 | D5:1.5 E5:.5 D5 B4 | A4:4""", 0.42)
    piece.melody(flute, 8, """A4 C5 F5:1.5 E5:.5 | D5:3 G5 | E5:1.5 D5:.5 C5 D5 | E5:4 |
                              A5:2 G5 F5 | G5:1.5 E5:.5 D5:2 | E5:2 D5 B4 | B4:3""", 0.2)
    piece.close(guitar, 0.3)
    return piece.record(2.6, 0.45)


@sound("music/shelter_day", NORMAL + 2, loops=True)
def shelter_day():
    piece = Piece(92, 4, "G D Em C G D C D G D Em C G D C G C D Bm Em C G Am D")
    piece.arpeggio(guitar, range(24), "0.232413", 0.28)
    piece.arpeggio(bass, range(4, 24), "0..1", 0.25, 0)
    piece.drum(shaker, range(8, 22), "x.Xxx.Xx", 0.035, 0.5)
    piece.pad(range(16, 24), 0.07)
    theme = "B4 D5 E5:.5 D5:.5 B4 | A4:3 D5 | E5 G5 E5:.5 D5:.5 B4 | E5:3 -:1 | D5 G5 A5:.5 G5:.5 D5 | "
    piece.melody(guitar, 0, theme + "F#5:1.5 E5:.5 D5 A4 | G4 C5 E5 C5 | D5:4", 0.42, 0.3)
    piece.melody(flute, 8, theme + "A4:1.5 B4:.5 D5:2 | E5 C5 B4 A4 | G4:4", 0.18)
    piece.melody(piano, 16, """E5:1.5 G5:.5 C6:2 | A5:1.5 F#5:.5 D5:2 | F#5 D5 B4 D5 | E5:4 |
                               E5 G5 A5 G5 | D5:2 B4:2 | C5 E5 D5 C5 | A4:4""", 0.36)
    piece.close(guitar, 0.28)
    return piece.record(1.8, 0.35)


@sound("music/shelter_evening", NORMAL + 1, loops=True)
def shelter_evening():
    piece = Piece(88, 3, "C Am F G C Em F G Am Em F C F C G G C Am F G F C G G")
    piece.arpeggio(piano, range(24), "01232.", 0.26)
    piece.pad(range(8, 24), 0.06)
    theme = "E5:2 G5 | E5:1.5 D5:.5 C5 | A4:2 C5 | D5:3 | "
    piece.melody(guitar, 0, theme + "E5 G5 C6 | B5:2 G5 | A5 G5 F5 | D5:3", 0.4, 0.3)
    piece.melody(flute, 8, "C5 E5 A5 | G5:2 E5 | F5 E5 C5 | E5:3 | A4 C5 F5 | E5:2 C5 | D5:1.5 C5:.5 B4 | G4:3", 0.16)
    piece.melody(guitar, 16, theme + "F5 A5 F5 | E5:2 C5 | D5:2 G4 | B4:3", 0.4, 0.3)
    piece.close(piano, 0.26)
    return piece.record(2.2, 0.4)


@sound("music/shelter_night", NORMAL, loops=True)
def shelter_night():
    piece = Piece(62, 3, "Em C G D Em C Am Bm C G Am Em C Am Bm Bm")
    piece.arpeggio(piano, range(16), "0.13.4", 0.26)
    piece.pad(range(16), 0.08)
    piece.melody(music_box, 0, """-:1 B5 G5 | E5:3 | -:1 D5 G5 | F#5:3 | -:1 G5 B5 | C6:2 G5 | A5:2 E5 | F#5:3 |
                                  G5 E5 G5 | B5:3 | A5 C6 A5 | G5:3 |
                                  -:1 E5 G5 | E5:2 C5 | D5:2 F#5 | B4:3""", 0.24, 0.35)
    piece.close(piano, 0.24)
    return piece.record(3.4, 0.6)


@sound("music/combat", NORMAL + 2, loops=True)
def combat():
    piece = Piece(132, 4, "Dm Dm Bb A " * 2 + "Dm F Gm A Dm Bb Gm A " * 2)
    piece.arpeggio(spiccato, range(24), "00200212", 0.4, -0.2)
    piece.arpeggio(spiccato, range(16, 24), "4.34.32.4.34.323", 0.15, 0.5, octave=1)
    piece.drum(war_drum, range(24), "X..x..X.X...x.x.", 0.55)
    piece.drum(snare, range(4, 24), "....X.......X..x", 0.2, 0.2)
    piece.drum(shaker, range(8, 24), "XxxxXxxxXxxxXxxx", 0.05, -0.5)
    piece.pad(range(4, 24), 0.09)
    theme = "D4:3 E4:.5 F4:.5 | A4:3 F4 | G4:2 Bb4:2 | A4:4 | D5:3 A4 | Bb4:2 F4:2 | G4:2 D4:2 | E4:2 C#4:2"
    piece.melody(strings, 8, theme, 0.3)
    piece.melody(strings, 16, theme, 0.3)
    piece.melody(piano, 16, theme, 0.25, -0.3)
    return piece.record(1.5, 0.3)


@sound("music/exploration", NORMAL - 1, loops=True)
def exploration():
    piece = Piece(66, 4, "Dm Dm Bb Bb Gm Gm A A Dm Bb Gm A")
    piece.pad(range(12), 0.13)
    piece.arpeggio(bass, range(12), "0.....0.", 0.3, 0)
    piece.drum(war_drum, range(4, 12), "Xx......", 0.2)
    piece.melody(piano, 0, """-:2 A4:2 | F5:1.5 E5:2.5 | -:2 D5:2 | F4:4 | -:2 Bb4:2 | D5:1.5 A4:2.5 |
                              -:2 E5:2 | C#5:4 | D5 A5:3 | F5 D5:3 | Bb4 G5:3 | E5:4""", 0.25, 0.3)
    return piece.record(3.6, 0.7)
