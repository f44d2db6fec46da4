# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""A real screen reader beside the program: Orca, speaking through
speech-dispatcher, whose one voice writes every utterance as a line into a file
instead of sounding it. A scenario reads there what a blind player hears.

Orca and speech-dispatcher get a home, settings and folders of their own for
each run, so that nothing of the user's settings is read or changed, and both
end with the scenario: `with ScreenReader(game.desktop) as orca: ...`.
"""

import os
import shutil
import tempfile

from .wait import TIMEOUT, wait_until

ORCA = "orca"
SPEECH_DISPATCHER = "speech-dispatcher"

# The voice: a generic module that runs a shell command for each utterance. It
# takes the utterance whole, as UTF-8: its one delimiter, DEL, never occurs in a
# text, and no utterance is longer than a chunk. Its command plays no sound, so the audio
# output is never opened; should anything play all the same, libao's null
# driver (in the private home's ~/.libao) takes it.
SPEECHD_CONF = """\
AudioOutputMethod "libao"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
"""
CAPTURE_CONF = """\
GenericExecuteSynth "printf \\'%s\\\\n\\' \\'$DATA\\' >> \\'{file}\\'"
GenericDelimiters "\x7f"
GenericMaxChunkLength 100000
AddVoice "en" "MALE1" "capture"
AddVoice "de" "MALE1" "capture"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
"""


def _decode(line):
    try:
        return line.decode("utf-8")
    except UnicodeDecodeError:
        return line.decode("iso-8859-1")


def missing_tools():
    return [tool for tool in (ORCA, SPEECH_DISPATCHER) if shutil.which(tool) is None]


class ScreenReader:
    def __init__(self, desktop):
        self.desktop = desktop
        self.folder = None
        self.speech = None
        self.processes = []

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            # What did start must not outlive the scenario: a speech-dispatcher
            # left running keeps the next one from starting its own.
            self.stop()
            raise
        return self

    def __exit__(self, *_):
        self.stop()

    def start(self):
        """Starts speech-dispatcher and Orca, and returns once Orca has spoken, which
        it does when it listens to the accessibility bus, and the desktop says
        that its screen reader runs."""
        self.folder = tempfile.mkdtemp(prefix="screen-reader-", dir=self.desktop.folder)
        home = os.path.join(self.folder, "home")
        env = dict(self.desktop.env, HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        config = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        self.speech = os.path.join(self.folder, "speech.txt")
        open(self.speech, "w").close()
        _write(os.path.join(config, "speechd.conf"), SPEECHD_CONF)
        _write(os.path.join(config, "modules", "capture.conf"), CAPTURE_CONF.format(file=self.speech))
        _write(os.path.join(home, ".libao"), "default_driver=null\n")

        socket = os.path.join(self.folder, "speechd.sock")
        logs = os.path.join(self.folder, "speechd-logs")
        os.mkdir(logs)
        self._start(SPEECH_DISPATCHER, [SPEECH_DISPATCHER, "--run-single", "--timeout", "0",
                                        "--config-dir", config, "--socket-path", socket,
                                        "--log-dir", logs], env)
        wait_until(lambda: os.path.exists(socket), "speech-dispatcher's socket",
                   observe=lambda: self.log(SPEECH_DISPATCHER))
        # Orca would start a speech-dispatcher of its own where it finds none.
        env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        self._start(ORCA, [ORCA, "--user-prefs", os.path.join(home, "orca")], env)
        wait_until(self.said, "Orca to speak", timeout=60,
                   observe=lambda: self.log(ORCA))
        self.desktop.say_screen_reader_runs(True)

    def _start(self, name, argv, env):
        with open(os.path.join(self.folder, f"{name}.log"), "wb") as log:
            self.processes.append(self.desktop.processes.start(name, argv, env=env, stdout=log,
                                                               stderr=log))

    def stop(self):
        """Ends Orca, then speech-dispatcher; Orca puts back what it changed of the keyboard."""
        try:
            if self.processes:
                self.desktop.say_screen_reader_runs(False)
        finally:
            self._end_processes()

    def _end_processes(self):
        for process in reversed(self.processes):
            self.desktop.processes.end(process, grace=10.0)
        self.processes = []

    def log(self, name):
        with open(os.path.join(self.folder, f"{name}.log"), errors="replace") as log:
            return "\n" + log.read()[-3000:]

    def said(self):
        """Everything spoken so far, an utterance a line. speech-dispatcher 0.12
        hands the generic module a German text in ISO 8859-1 whatever its
        configured charset, 0.11 in UTF-8; a line is read as the one that fits."""
        with open(self.speech, "rb") as file:
            return [_decode(line) for line in file.read().splitlines()]

    def mark(self):
        """Where the utterances to come will begin: for `wait_for` and `said_since`."""
        return len(self.said())

    def said_since(self, mark):
        return self.said()[mark:]

    def wait_for(self, text, since, timeout=TIMEOUT):
        """Waits until `text` is spoken as an utterance of its own after `mark`, and
        returns the utterances since `mark` up to it. Orca ends an utterance with a
        full stop where the text ends in a letter or digit, so one such stop more
        is taken as the same utterance. `text` may be a tuple of the ways Orca's
        versions say one thing (Orca 48 says "button" where 43 says "push
        button"); any of them counts."""
        texts = (text,) if isinstance(text, str) else tuple(text)

        def heard():
            spoken = self.said_since(since)
            for index, utterance in enumerate(spoken):
                if any(utterance in (one, one + ".") for one in texts):
                    return spoken[:index + 1]
            return None

        return wait_until(heard, f"the screen reader to say {text!r}", timeout,
                          observe=lambda: repr(self.said_since(since)))


def _write(path, text):
    with open(path, "w") as file:
        file.write(text)
