#pragma once

#include "setup/venues/venueprofile.h"

#include <QString>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace qiv {

class VenueFloorplanCanvas;

// The room model editor of one venue: the floor plan with its zones, speakers and listener,
// and the selected zone's name, level, delay and tone. Works on its own copy of the profile
// and hands every change out through updated(); it never writes the store.
class StageLayoutEditor : public QWidget
{
    Q_OBJECT

public:
    explicit StageLayoutEditor(QWidget *parent = nullptr);

    void setProfile(const VenueProfile &profile);
    const VenueProfile &profile() const { return m_profile; }
    QString selectedZoneId() const { return m_selectedZoneId; }
    // Sets the selected zone's tone back to flat.
    void resetToneToFlat();

    // The frequency of a Frequency slider position (0..1000) and back.
    static double frequencyForPosition(int position);
    static int positionForFrequency(double hz);

Q_SIGNALS:
    void updated(const VenueProfile &profile);
    void zoneSelected();

private:
    friend class VenueFloorplanCanvas;

    void refresh();
    void commitRoomModel(const RoomModel &room);
    void updateZone(const QString &zoneId, const std::function<void(Zone &)> &change);
    void updateTone(const std::function<void(ZoneTone &)> &change);
    void addZone();
    void addSpeaker();
    void removeZone();
    void setManualDelay(bool on);
    void selectZone(const QString &zoneId);

    QPushButton *makeEditorButton(const QString &text, const char *iconName, bool primary);
    void addToneSliderRow(QWidget *panel, const QString &caption, const QString &objectName,
                          QSlider **slider, QLabel **value);

    VenueProfile m_profile;
    QString m_selectedZoneId;
    QLabel *m_summary = nullptr;
    VenueFloorplanCanvas *m_canvas = nullptr;
    QPushButton *m_initialize = nullptr;
    QPushButton *m_addZone = nullptr;
    QPushButton *m_addSpeaker = nullptr;
    QPushButton *m_removeZone = nullptr;
    QWidget *m_zonePanel = nullptr;
    QLineEdit *m_name = nullptr;
    QSlider *m_level = nullptr;
    QLabel *m_levelValue = nullptr;
    QCheckBox *m_manual = nullptr;
    QSlider *m_delay = nullptr;
    QLabel *m_delayValue = nullptr;
    QPushButton *m_flat = nullptr;
    QButtonGroup *m_lowCut = nullptr;
    QSlider *m_bass = nullptr;
    QLabel *m_bassValue = nullptr;
    QSlider *m_middle = nullptr;
    QLabel *m_middleValue = nullptr;
    QSlider *m_frequency = nullptr;
    QLabel *m_frequencyValue = nullptr;
    QSlider *m_treble = nullptr;
    QLabel *m_trebleValue = nullptr;
};

} // namespace qiv
