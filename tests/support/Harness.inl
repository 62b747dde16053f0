#pragma once

#include <QWidget>
#include <stdexcept>
#include <string>

namespace testing_support {

template <typename T>
T* Find(QWidget* root, const QString& name) {
    T* found = root ? root->findChild<T*>(name) : nullptr;
    if (!found) throw std::runtime_error("no widget named " + name.toStdString());
    return found;
}

}  // namespace testing_support
