#!/usr/bin/python3
# A network share that stops answering, as a small FUSE file system over a folder: while the
# control file exists, every call on it waits (as every call on a hard NFS mount waits once its
# server went away), and goes on once the control file is removed.
# Arguments: the folder it serves, where it is mounted, the control file.
import errno
import os
import sys
import time

from fusepy import FUSE, FuseOSError, Operations  # Debian's python3-fusepy


class stalled_share(Operations):
    def __init__(self, root, control):
        self.root = root
        self.control = control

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
        return {key: getattr(st, key) for key in ('st_atime', 'st_ctime', 'st_gid', 'st_mode', 'st_mtime',
                                                  'st_nlink', 'st_size', 'st_uid', 'st_ino')}

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self.path(path))

    def readlink(self, path):
        return os.readlink(self.path(path))

    def chmod(self, path, mode):
        os.chmod(self.path(path), mode)

    def chown(self, path, uid, gid):
        os.chown(self.path(path), uid, gid)

    def mkdir(self, path, mode):
        os.mkdir(self.path(path), mode)

    def rmdir(self, path):
        os.rmdir(self.path(path))

    def unlink(self, path):
        os.unlink(self.path(path))

    def rename(self, old, new):
        os.rename(self.path(old), self.path(new))

    def utimens(self, path, times=None):
        os.utime(self.path(path), times)

    def open(self, path, flags):
        return os.open(self.path(path), flags)

    def create(self, path, mode, fi=None):
        return os.open(self.path(path), os.O_WRONLY | os.O_CREAT | os.O_EXCL, mode)

    def read(self, path, length, offset, fh):
        self.wait_while_stalled()
        return os.pread(fh, length, offset)

    def write(self, path, data, offset, fh):
        self.wait_while_stalled()
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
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
    # Nothing cached by the kernel: each lookup reaches the file system, and so waits with it.
    options = dict(foreground=True, nothreads=False, attr_timeout=0, entry_timeout=0, negative_timeout=0)
    if os.geteuid() == 0:
        options['allow_other'] = True  # the program under test may run as another user
    FUSE(stalled_share(root, control), mountpoint, **options)
