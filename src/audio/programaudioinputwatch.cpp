// The program mix's watch over its chosen input: an input pulled out while the mix runs is told
// at once and the system's default input is taken meanwhile (as the sound server does anyway,
// but then the mix says which one); when the chosen input is back it is opened again.

#include "audio/programaudiomix.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtDebug>

namespace qiv {

QString ProgramAudioMix::chosenInputName() const
{
    if (m_micId.isEmpty())
        return {};
    return m_chosenInputNameOf == m_micId && !m_chosenInputName.isEmpty() ? m_chosenInputName
                                                                            : m_micId;
}

bool ProgramAudioMix::chosenInputPresent() const
{
    if (m_micId.isEmpty())
        return true;
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    return std::any_of(inputs.cbegin(), inputs.cend(), [this](const QAudioDevice &device) {
        return QString::fromUtf8(device.id()) == m_micId;
    });
}

void ProgramAudioMix::noteChosenInput(const QAudioDevice &found)
{
    const bool chosen = !found.isNull() && QString::fromUtf8(found.id()) == m_micId;
    if (chosen) {
        m_chosenInputName = found.description();
        m_chosenInputNameOf = m_micId;
    }
    m_chosenMissing = !m_micId.isEmpty() && !chosen;
}

void ProgramAudioMix::noteOpenedInput(const QAudioDevice &device)
{
    m_openInputName = device.isNull() ? QString() : device.description();
    m_openInputId = device.isNull() ? QByteArray() : device.id();
    noteChosenInput(device);
    m_inputAway = m_chosenMissing;
    if (!m_chosenMissing)
        return;
    if (device.isNull())
        qWarning().noquote() << QStringLiteral("program audio: the chosen input %1 is not "
                                               "connected and there is no other input")
                                        .arg(chosenInputName());
    else
        qWarning().noquote() << QStringLiteral("program audio: the chosen input %1 is not "
                                               "connected — using the system default, %2")
                                        .arg(chosenInputName(), device.description());
}

void ProgramAudioMix::watchInput()
{
    if (!m_running || !m_settings.inputOn || m_micId.isEmpty())
        return;
    const bool present = chosenInputPresent();
    if (present != m_inputAway)
        return;
    if (present)
        qInfo().noquote() << QStringLiteral("program audio: input %1 is back").arg(chosenInputName());
    else
        qWarning().noquote() << QStringLiteral("program audio: input %1 is gone")
                                        .arg(chosenInputName());
    // Opened again either way: the chosen input once it is back, else the default input, so
    // that what the mix says it captures is what it captures.
    closeInput();
    refreshInputDevice();
    openInput();
    m_inputAway = !present;
    Q_EMIT inputChanged();
}

} // namespace qiv
