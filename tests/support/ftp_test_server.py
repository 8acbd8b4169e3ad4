"""An FTP server on 127.0.0.1 for the network tests: prints the port the kernel chose as its
first line, then serves until it is ended. Options make it misbehave the ways real servers and
networks do."""

import argparse
import logging
import os
import stat
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import ActiveDTP, DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


class SilentActiveDTP(ActiveDTP):
    """Agrees to an active data connection and never opens it: a client behind NAT or a
    firewall sees exactly this."""

    def __init__(self, ip, port, cmd_channel):  # pylint: disable=super-init-not-called
        cmd_channel.respond("200 Active data connection established.")


def dying_dtp(limit):
    """A data channel whose whole server ends once `limit` bytes of a STOR have arrived: the
    process is gone, as a crashed or switched-off server is, and nothing answers afterwards."""

    class DyingDTP(DTPHandler):
        def handle_read(self):
            DTPHandler.handle_read(self)
            if self.tot_bytes_received >= limit:
                if self.file_obj is not None:
                    self.file_obj.flush()
                os._exit(0)

        handle_read_event = handle_read

    return DyingDTP


def dropping_dtp(limit):
    """A data channel that closes the data and the control connection once `limit` bytes of a
    RETR or STOR have passed."""

    class DroppingDTP(DTPHandler):
        def use_sendfile(self):
            return False

        def send(self, data):
            room = limit - self.tot_bytes_sent
            if room <= 0:
                self._drop()
                return 0
            sent = DTPHandler.send(self, data[:room])
            if self.tot_bytes_sent >= limit:
                self._drop()
            return sent

        def handle_read(self):
            DTPHandler.handle_read(self)
            if self.tot_bytes_received >= limit:
                self._drop()

        handle_read_event = handle_read  # the base class binds its own reader to the event

        def _drop(self):
            channel = self.cmd_channel
            self.close()
            channel.close()

    return DroppingDTP


# What a held answer turns into once the client moves on: the control connection cut instead.
CUT = object()


def holding_dtp(base, held, after, kind, log):
    """A data channel whose final answer to a transfer by one of the commands `held` comes late,
    as from a server still writing what it took at a limited rate: the transfer ends on the data
    connection, and its answer comes only once the client sends its next command, which the
    server reads no sooner. A client that closes the connection meanwhile never gets it. The
    answer is the transfer's confirmation, an error instead, or none, the connection cut (`kind`).
    Only one transfer is held, the one after the first `after` such transfers; the answer held
    adds a line to `log`."""

    passed = [0]

    class HoldingDTP(base):
        def close(self):
            confirmed = self._resp is not None and self._resp[0].startswith("226")
            if self._closed or self.cmd not in held or not confirmed:
                return base.close(self)
            passed[0] += 1
            if passed[0] != after + 1:
                return base.close(self)
            if kind == "error":
                answer = "451 Failure writing to local file." if self.receive else "426 Failure writing network stream."
            else:
                answer = CUT if kind == "cut" else self._resp[0]
            self._resp = None
            channel = self.cmd_channel
            # Closes the data connection and the file and answers nothing.
            base.close(self)
            channel.held_answer = answer
            log.write(self.cmd + "\n")

    return HoldingDTP


class SortedFS(AbstractedFS):
    """Lists MLSD in name order, as this server already lists LIST: the tests read a folder's
    rows in the order the server gives them."""

    def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
        return AbstractedFS.format_mlsx(self, basedir, sorted(listing), perms, facts, ignore_err)


def dos_listed(base):
    """LIST in the layout a Windows server writes: the date, the time, "<DIR>" or the size
    right-aligned in 21 columns, one blank and the whole name, blanks it starts with kept."""

    class DosFS(base):
        def format_list(self, basedir, listing, ignore_err=True):
            for name in sorted(listing):
                path = os.path.join(basedir, name)
                try:
                    st = self.lstat(path)
                except OSError:
                    if ignore_err:
                        continue
                    raise
                when = time.strftime("%m-%d-%y  %I:%M%p", time.gmtime(st.st_mtime))
                column = "       <DIR>         " if stat.S_ISDIR(st.st_mode) else str(st.st_size).rjust(21)
                yield (when + column + " " + name + "\r\n").encode("utf8", self.cmd_channel.unicode_errors)

    return DosFS


def without_dot_files(base):
    """Listings that leave out names starting with a dot, as vsftpd and ls do by default; the
    files are there all the same."""

    class HidingFS(base):
        def listdir(self, path):
            return [name for name in base.listdir(self, path) if not name.startswith(".")]

    return HidingFS


def folding_names(base):
    """A disk that ignores ASCII case and trailing blanks and dots, as FAT and exFAT (a USB stick a
    router shares) and Windows do: a name with no entry of its own is the entry it folds to."""

    def folded(name):
        return "".join(c.lower() if "A" <= c <= "Z" else c for c in name.rstrip(" ."))

    class FoldingFS(base):
        def ftp2fs(self, ftppath):
            path = base.ftp2fs(self, ftppath)
            folder, name = os.path.split(path)
            if os.path.lexists(path) or name in ("", ".", ".."):
                return path
            try:
                names = os.listdir(folder)
            except OSError:
                return path
            for found in names:
                if folded(found) == folded(name):
                    return os.path.join(folder, found)
            return path

    return FoldingFS


def listing_with(names):
    """A file system whose listings end with a file line for each of `names` (which need not
    exist, and may be paths): what a hostile or broken server sends."""

    def line(start, name):
        # A name of megabytes goes in pieces: the server copies what is left of a piece after
        # each send, which for one piece of megabytes takes minutes.
        data = (start + name + "\r\n").encode("utf8")
        for at in range(0, len(data), 65536):
            yield data[at:at + 65536]

    class ListingFS(SortedFS):
        def format_list(self, basedir, listing, ignore_err=True):
            yield from SortedFS.format_list(self, basedir, listing, ignore_err)
            for name in names:
                yield from line("-rw-r--r--   1 owner    group          12 Jan 01  2024 ", name)

        def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
            yield from SortedFS.format_mlsx(self, basedir, listing, perms, facts, ignore_err)
            for name in names:
                yield from line("modify=20240101000000;size=12;type=file; ", name)

    return ListingFS


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", default="")
    parser.add_argument("--password", default="")
    parser.add_argument("--anonymous", action="store_true")
    parser.add_argument("--drop-after", type=int, default=0)
    parser.add_argument("--active", choices=["normal", "never-connects", "refused"], default="normal")
    parser.add_argument("--command-log", default="")
    parser.add_argument("--die-after", type=int, default=0, help="bytes of a STOR after which the server ends")
    parser.add_argument("--perm", default="elradfmwMT", help="what the account may do, in pyftpdlib's letters")
    parser.add_argument("--rename", choices=["replaces", "refuses-existing"], default="replaces",
                        help="whether a rename onto an existing name replaces it, or is refused as some servers do")
    parser.add_argument("--throttle", type=int, default=0, help="bytes a second a data connection sends")
    parser.add_argument("--listed", action="append", default=[], help="a name every listing adds")
    parser.add_argument("--long-names", default="", help="COUNT:LENGTH, names of that many bytes every listing adds")
    parser.add_argument("--machine-listing", choices=["offered", "not-offered", "refused"], default="offered",
                        help="whether FEAT offers MLSD, and whether MLSD then answers 500")
    parser.add_argument("--locked", action="append", default=[], help="a name never renamed onto nor deleted")
    parser.add_argument("--rename-target-refused", action="store_true", help="every RNTO refused after RNFR")
    parser.add_argument("--dos-listing", action="store_true", help="LIST in the layout of a Windows server")
    parser.add_argument("--hide-dot-files", action="store_true", help="listings leave out names starting with a dot")
    parser.add_argument("--fold-names", action="store_true",
                        help="names that differ in ASCII case or trailing blanks and dots are one, as on FAT")
    parser.add_argument("--denied", action="append", default=[],
                        help="a command answered 550 Permission denied., as vsftpd's cmds_denied does")
    parser.add_argument("--held", action="append", default=[],
                        help="a transfer command (STOR, RETR, LIST...) whose final answer, once, comes only after the next command")
    parser.add_argument("--held-kind", choices=["confirmed", "error", "cut"], default="confirmed",
                        help="the held answer: the confirmation, an error instead, or the control connection cut")
    parser.add_argument("--held-after", type=int, default=0,
                        help="transfers of those commands answered at once before the one held")
    parser.add_argument("--held-log", default="", help="a file that gets a line for each answer held")
    options = parser.parse_args()

    authorizer = DummyAuthorizer()
    if options.user:
        authorizer.add_user(options.user, options.password, options.root, perm=options.perm)
    if options.anonymous:
        authorizer.add_anonymous(options.root, perm=options.perm)

    log = open(options.command_log, "a", buffering=1, errors="surrogateescape") if options.command_log else None

    class Handler(FTPHandler):
        held_answer = None

        def pre_process_command(self, line, cmd, arg):
            if self.held_answer is not None:
                answer, self.held_answer = self.held_answer, None
                if answer is CUT:
                    self.close()
                    return
                self.respond(answer)
            if log:
                # The password stays out of the log; other arguments show what was asked.
                log.write(cmd + (" " + arg if arg and cmd != "PASS" else "") + "\n")
            if cmd in options.denied:
                self.respond("550 Permission denied.")
                return
            if options.active == "refused" and cmd in ("PORT", "EPRT"):
                self.respond("502 Active mode is not offered here.")
                return
            if options.machine_listing == "refused" and cmd == "MLSD":
                self.respond("500 MLSD is out of order here.")
                return
            FTPHandler.pre_process_command(self, line, cmd, arg)

        def is_locked(self, path):
            return os.path.basename(path) in options.locked

        def ftp_DELE(self, path):
            if self.is_locked(path):
                self.respond("550 %s is locked." % os.path.basename(path))
                return
            return FTPHandler.ftp_DELE(self, path)

        def ftp_RNTO(self, path):
            if self._rnfr and (options.rename_target_refused or self.is_locked(path)):
                self._rnfr = None
                self.respond("553 Renaming to %s is not allowed." % os.path.basename(path))
                return
            if options.rename == "refuses-existing" and self._rnfr and os.path.lexists(path):
                self._rnfr = None
                self.respond("550 Cannot create a file when that file already exists.")
                return
            return FTPHandler.ftp_RNTO(self, path)

    Handler.authorizer = authorizer
    if options.machine_listing == "not-offered":
        # A server of LIST only: FEAT names no MLST, and MLSD is an unknown command.
        Handler.proto_cmds = {name: help for name, help in FTPHandler.proto_cmds.items() if name not in ("MLSD", "MLST")}
    # A refused log-in is answered at once: the tests read the refusal, not the pause before it.
    Handler.auth_failed_timeout = 0
    if options.active == "never-connects":
        Handler.active_dtp = SilentActiveDTP
    if options.drop_after > 0:
        Handler.dtp_handler = dropping_dtp(options.drop_after)
    if options.die_after > 0:
        Handler.dtp_handler = dying_dtp(options.die_after)
    if options.throttle > 0:
        ThrottledDTPHandler.write_limit = options.throttle
        ThrottledDTPHandler.read_limit = options.throttle
        Handler.dtp_handler = ThrottledDTPHandler
    if options.held:
        held_log = open(options.held_log or os.devnull, "a", buffering=1)
        Handler.dtp_handler = holding_dtp(Handler.dtp_handler, options.held, options.held_after, options.held_kind,
                                          held_log)
    if options.long_names:
        count, length = (int(part) for part in options.long_names.split(":"))
        options.listed += [chr(ord("a") + i % 26) * length for i in range(count)]
    # Names are bytes, as real servers take them: one that is not UTF-8 is listed and named in
    # commands by its own bytes.
    Handler.unicode_errors = "surrogateescape"
    Handler.abstracted_fs = listing_with(options.listed) if options.listed else SortedFS
    if options.dos_listing:
        Handler.abstracted_fs = dos_listed(Handler.abstracted_fs)
    if options.hide_dot_files:
        Handler.abstracted_fs = without_dot_files(Handler.abstracted_fs)
    if options.fold_names:
        Handler.abstracted_fs = folding_names(Handler.abstracted_fs)
    Handler.use_sendfile = False

    logging.basicConfig(level=logging.ERROR, stream=sys.stderr)
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.address[1], flush=True)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
