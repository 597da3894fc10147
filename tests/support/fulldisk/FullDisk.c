// Preloaded into a test's child process: a disk that fills up. Files in the
// folder named by UI_FULL_DISK_FOLDER (as the kernel names it, no symbolic
// links) take UI_FULL_DISK_ROOM more bytes in all. A write that does not fit
// is cut short to what does, and every later write there fails with ENOSPC,
// as on a real disk. write and writev are the calls Qt's file engine and the
// C library use for files; other descriptors pass through untouched.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static const char* folder;
static size_t folderLength;
static long long room = -1;  // below zero: no full disk in this process

static void readSettings(void) {
    static int done;
    if (done) return;
    done = 1;
    const char* f = getenv("UI_FULL_DISK_FOLDER");
    const char* r = getenv("UI_FULL_DISK_ROOM");
    if (!f || !*f || !r || !*r) return;
    char* end;
    errno = 0;
    const long long n = strtoll(r, &end, 10);
    if (errno || *end || n < 0) return;
    folder = f;
    folderLength = strlen(f);
    room = n;
}

// Whether fd is a file in the full folder or below it.
static int onFullDisk(int fd) {
    readSettings();
    if (room < 0) return 0;
    const int saved = errno;
    char link[32];
    char target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target);
    errno = saved;
    return n > (ssize_t)folderLength && memcmp(target, folder, folderLength) == 0 && target[folderLength] == '/';
}

// How many of `wanted` bytes the disk still takes (the test writes from one
// thread, so the count needs no lock).
static size_t fitting(size_t wanted) {
    return (unsigned long long)room < wanted ? (size_t)room : wanted;
}

static void spend(ssize_t written) {
    if (written > 0) room -= written;
}

ssize_t write(int fd, const void* buf, size_t count) {
    static ssize_t (*next)(int, const void*, size_t);
    if (!next) next = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (count == 0 || !onFullDisk(fd)) return next(fd, buf, count);
    const size_t n = fitting(count);
    if (n == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = next(fd, buf, n);
    spend(written);
    return written;
}

ssize_t writev(int fd, const struct iovec* iov, int iovcnt) {
    static ssize_t (*next)(int, const struct iovec*, int);
    if (!next) next = (ssize_t(*)(int, const struct iovec*, int))dlsym(RTLD_NEXT, "writev");
    if (iovcnt <= 0 || iovcnt > IOV_MAX || !onFullDisk(fd)) return next(fd, iov, iovcnt);
    size_t total = 0;
    for (int i = 0; i < iovcnt; ++i) total += iov[i].iov_len;
    if (total == 0) return next(fd, iov, iovcnt);
    size_t left = fitting(total);
    if (left == 0) {
        errno = ENOSPC;
        return -1;
    }
    // The buffers that fit, the last one cut short.
    struct iovec cut[IOV_MAX];
    int k = 0;
    for (; k < iovcnt && left > 0; ++k) {
        cut[k] = iov[k];
        if (cut[k].iov_len > left) cut[k].iov_len = left;
        left -= cut[k].iov_len;
    }
    const ssize_t written = next(fd, cut, k);
    spend(written);
    return written;
}
