#pragma once
// Headers nearly every test includes, precompiled once per build tree and reused by
// every test program without widgets (cmake/VorbaneHelpers.cmake).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>
