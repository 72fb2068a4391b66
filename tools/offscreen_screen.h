// Starts Qt's offscreen platform on a screen of a given size (it reads its
// screens from a file), unless a platform was chosen already: the snapshot
// tool and the benchmarks run headless at the size a student's screen has,
// or on a real X server when QT_QPA_PLATFORM says so.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Call before the QApplication is made; keep the directory until it is.
inline bool useOffscreenScreen(QTemporaryDir& dir, int width, int height, bool overrideChosen)
{
    if (!overrideChosen && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QStringLiteral("{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":%1,\"height\":%2,"
                           "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                .arg(width)
                .arg(height)
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    return true;
}
