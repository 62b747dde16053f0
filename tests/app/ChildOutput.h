#pragma once

#include <unistd.h>

#include <QByteArray>
#include <cstdlib>

// The test children report each line on standard output at once, unbuffered, so that a test that kills a
// child has read every line the child wrote before it died. A child that can no longer write ends itself.
namespace child_output {

inline void Say(const QByteArray& line) {
    const QByteArray text = line + '\n';
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t put = ::write(1, text.constData() + done, size_t(text.size() - done));
        if (put <= 0) std::_Exit(4);
        done += put;
    }
}

}  // namespace child_output
