// A name taken for a new file: the file made empty where none is, in one call, so that two runs
// never take the same name.
#include "files.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int reserveNewFile(const char* path) {
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return errno;
    close(fd);
    return 0;
}
