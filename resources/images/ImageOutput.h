#pragma once

// What every picture-drawing tool of the build shares: a folder the pictures
// go to, each drawn at twice its size in points (the kit's image lookup gives
// it a device pixel ratio of 2), and the resource list that rcc compiles.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <functional>

struct ImageOutput {
    static constexpr int kScale = 2;

    QDir dir;
    QStringList names;
    bool failed = false;

    // Takes the output folder from the command line and makes it; false
    // (after saying why) when there is none or it cannot be made.
    bool open(int argc, char **argv, const char *tool)
    {
        if (argc < 2) {
            QTextStream(stderr) << "usage: " << tool << " <output folder>\n";
            return false;
        }
        dir = QDir(QString::fromLocal8Bit(argv[1]));
        if (!dir.mkpath(QStringLiteral("."))) {
            QTextStream(stderr) << "cannot create " << dir.path() << "\n";
            return false;
        }
        return true;
    }

    // A transparent canvas of w x h points, painted by draw in points.
    void draw(const QString &name, int w, int h, const std::function<void(QPainter &)> &paint)
    {
        QImage image(w * kScale, h * kScale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.scale(kScale, kScale);
            paint(p);
        }
        if (image.save(dir.filePath(name + QStringLiteral(".png"))))
            names << name;
        else
            failed = true;
    }

    // Writes <resource>.qrc listing the pictures under :/images/<folder>/;
    // the tool's exit code.
    int finish(const QString &resource, const QString &folder)
    {
        QFile qrc(dir.filePath(resource + QStringLiteral(".qrc")));
        if (failed || !qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QTextStream(stderr) << "cannot write the pictures\n";
            return 1;
        }
        QTextStream text(&qrc);
        text << "<RCC>\n  <qresource prefix=\"/images/" << folder << "\">\n";
        for (const QString &name : std::as_const(names))
            text << "    <file>" << name << ".png</file>\n";
        text << "  </qresource>\n</RCC>\n";
        return 0;
    }
};
