/*
 * Answers two questions about the running process by trying: asking the loader for a library, and
 * writing into a read-only folder.
 */
#include "process_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>

bool IsMapped(const char* file) {
    void* handle = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return false;
    }
    // Even with RTLD_NOLOAD a successful dlopen adds a reference, which would keep the library
    // mapped if not given back.
    dlclose(handle);
    return true;
}

bool FileModesBind() {
    QTemporaryDir dir;
    const QString locked = QDir(dir.path()).filePath(QStringLiteral("locked"));
    if (!dir.isValid() || !QDir().mkdir(locked) ||
        !QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner)) {
        // If the probe folder cannot be set up, the modes are taken to bind.
        return true;
    }
    QFile file(QDir(locked).filePath(QStringLiteral("probe")));
    const bool written = file.open(QIODevice::WriteOnly);
    file.close();
    file.remove();
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return !written;
}
