#pragma once
#include <QtCore>
// Only the Qt modules the library links are on its include path.
#if __has_include(<QtGui>)
#include <QtGui>
#endif
#if __has_include(<QtWidgets>)
#include <QtWidgets>
#endif
#if __has_include(<QtSql>)
#include <QtSql>
#endif
#include <functional>
#include <memory>
#include <vector>
