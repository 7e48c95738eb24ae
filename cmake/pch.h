#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <QtSql>
#include <functional>
#include <memory>
#include <vector>
