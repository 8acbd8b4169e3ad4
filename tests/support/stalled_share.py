#!/usr/bin/python3
# A network share that stops answering, as a small FUSE file system over a folder: while the
# control file exists, every call on it waits (as every call on a hard NFS mount waits once its
# server went away), and goes on once the control file is removed. While the control file's
# name followed by ".failing" exists, reading a file fails as on a disk with a bad sector.
# Arguments: the folder it serves, where it is mounted, the control file; then, for a file system
# without Unix modes (a FAT or exFAT stick), the mode every file and folder shows in octal ("755"),
# whose changes are ignored as such a file system ignores them, then optionally ":" and the owner
# every file shows, as the stick was mounted for ("755:1000"); or "read-only".
import errno
import os
import sys
import time

from fusepy import FUSE, FuseOSError, Operations  # Debian's python3-fusepy


class stalled_share(Operations):
    def __init__(self, root, control, shown):
        self.root = root
        self.control = control
        self.read_only = shown == 'read-only'
        mode, _, owner = shown.partition(':')
        self.shown_mode = int(mode, 8) if mode and not self.read_only else None
        self.shown_owner = int(owner) if owner else None

    def refuse_writes(self):
        if self.read_only:
            raise FuseOSError(errno.EROFS)

    def wait_while_stalled(self):
        while os.path.exists(self.control):
            time.sleep(0.05)

    def path(self, partial):
        self.wait_while_stalled()
        return os.path.join(self.root, partial.lstrip('/'))

    def access(self, path, mode):
        if not os.access(self.path(path), mode):
            raise FuseOSError(errno.EACCES)

    def getattr(self, path, fh=None):
        st = os.lstat(self.path(path))
        shown = {key: getattr(st, key) for key in ('st_atime', 'st_ctime', 'st_gid', 'st_mode', 'st_mtime',
                                                   'st_nlink', 'st_size', 'st_uid', 'st_ino')}
        if self.shown_mode is not None:
            shown['st_mode'] = (st.st_mode & ~0o7777) | self.shown_mode
        if self.shown_owner is not None:
            shown['st_uid'] = self.shown_owner
        return shown

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self.path(path))

    def readlink(self, path):
        return os.readlink(self.path(path))

    def chmod(self, path, mode):
        self.refuse_writes()
        if self.shown_mode is None:
            os.chmod(self.path(path), mode)

    def chown(self, path, uid, gid):
        self.refuse_writes()
        if self.shown_mode is None:
            os.chown(self.path(path), uid, gid)

    def mkdir(self, path, mode):
        self.refuse_writes()
        os.mkdir(self.path(path), mode)

    def rmdir(self, path):
        self.refuse_writes()
        os.rmdir(self.path(path))

    def unlink(self, path):
        self.refuse_writes()
        os.unlink(self.path(path))

    def rename(self, old, new):
        self.refuse_writes()
        os.rename(self.path(old), self.path(new))

    def utimens(self, path, times=None):
        self.refuse_writes()
        os.utime(self.path(path), times)

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR | os.O_TRUNC):
            self.refuse_writes()
        return os.open(self.path(path), flags)

    def create(self, path, mode, fi=None):
        self.refuse_writes()
        return os.open(self.path(path), os.O_WRONLY | os.O_CREAT | os.O_EXCL, mode)

    def read(self, path, length, offset, fh):
        self.wait_while_stalled()
        if os.path.exists(self.control + '.failing'):
            raise FuseOSError(errno.EIO)
        return os.pread(fh, length, offset)

    def write(self, path, data, offset, fh):
        self.wait_while_stalled()
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        self.refuse_writes()
        os.truncate(self.path(path), length)

    def flush(self, path, fh):
        self.wait_while_stalled()

    def fsync(self, path, datasync, fh):
        self.wait_while_stalled()
        os.fsync(fh)

    def release(self, path, fh):
        os.close(fh)

    def statfs(self, path):
        st = os.statvfs(self.path(path))
        return {key: getattr(st, key) for key in ('f_bavail', 'f_bfree', 'f_blocks', 'f_bsize', 'f_favail',
                                                  'f_ffree', 'f_files', 'f_flag', 'f_frsize', 'f_namemax')}


if __name__ == '__main__':
    root, mountpoint, control = sys.argv[1:4]
    shown = sys.argv[4] if len(sys.argv) > 4 else ''

    # Nothing cached by the kernel: each lookup reaches the file system, and so waits with it.
    options = dict(foreground=True, nothreads=False, attr_timeout=0, entry_timeout=0, negative_timeout=0)
    if os.geteuid() == 0:
        options['allow_other'] = True  # the program under test may run as another user
    FUSE(stalled_share(root, control, shown), mountpoint, **options)
