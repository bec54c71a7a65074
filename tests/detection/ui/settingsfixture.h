#pragma once

// What the detection settings tests share: a controller with test transcribers, a program
// folder with model files of the real names, and an answer to the next question box.

#include "detection/controller/detectioncontroller.h"
#include "testtranscriber.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace qiv::test {

// A controller on the engine whose transcribers are test transcribers; counts them and keeps
// the newest.
struct TestDetection
{
    explicit TestDetection(RevozoruvEngine *engine)
        : controller(engine, nullptr, [this] {
            ++made;
            auto transcriber = std::make_unique<TestTranscriber>();
            last = transcriber.get();
            return transcriber;
        })
    { }
    int made = 0;
    TestTranscriber *last = nullptr;
    DetectionController controller;
};

// A program folder whose "models" holds the named files, sparse at the given sizes.
class ProgramFolder
{
public:
    ProgramFolder() { QDir().mkpath(modelsPath()); }

    QString path() const { return m_dir.path(); }
    QString modelsPath() const { return m_dir.path() + QStringLiteral("/models"); }

    QString addModel(const QString &name, qint64 size = 1024) const
    {
        return addFile(modelsPath() + QLatin1Char('/') + name, size);
    }
    static QString addFile(const QString &path, qint64 size)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return {};
        return path;
    }

private:
    QTemporaryDir m_dir;
};

// Clicks the button of that text in the next modal question box, and keeps its text. A box
// that never comes leaves `asked` empty; stop() cancels the wait.
class NextQuestion
{
public:
    explicit NextQuestion(const QString &button)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                m_timer.start(10);
                return;
            }
            asked = box->text();
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == button) {
                    b->click();
                    return;
                }
            }
            box->reject();
        });
        m_timer.start();
    }
    ~NextQuestion() { m_timer.stop(); }
    void stop() { m_timer.stop(); }

    QString asked;

private:
    QTimer m_timer;
};

} // namespace qiv::test
