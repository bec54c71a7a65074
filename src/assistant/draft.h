#pragma once

// The slide draft the assistant asks the model for: the payload exactly as a
// reply gave it, its strict reader and JSON writer, and the checked draft that
// the rest of the assistant previews, edits and inserts.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace qiv::askqiv {

enum class Mode { Deck = 0, Song = 1, Theme = 2, Revise = 3 };
enum class Art { Photo = 0, Illustration = 1, Vector = 2 };
enum class BackgroundStyle { Solid = 0, Gradient = 1, Image = 2 };
enum class Decoration { None = 0, Frame = 1, Corners = 2, Pattern = 3, Shapes = 4, Watercolour = 5 };
enum class Layout {
    Title = 0,
    Points = 1,
    Quote = 2,
    Bible = 3,
    ImageLeft = 4,
    ImageFull = 5,
    Announcement = 6,
    Lyrics = 7,
    Section = 8,
    Statement = 9,
    Welcome = 10,
    Giving = 11,
    Stats = 12,
};

QString draftModeName(Mode mode);
std::optional<Mode> modeFromName(const QString &name);
QString artName(Art art);
std::optional<Art> artFromName(const QString &name);
QString backgroundStyleName(BackgroundStyle style);
std::optional<BackgroundStyle> backgroundStyleFromName(const QString &name);
QString decorationName(Decoration decoration);
std::optional<Decoration> decorationFromName(const QString &name);
QString layoutName(Layout layout);
std::optional<Layout> layoutFromName(const QString &name);
// The thirteen layouts in value order.
const QList<Layout> &allLayouts();

// The theme of a draft; a blank name keeps the operator's current theme.
struct DraftTheme
{
    QString name;
    QString background; // as the model wrote it, meant as "#RRGGBB"
    QString foreground;
    QString accent;
    QString displayFont;
    QString bodyFont;
    BackgroundStyle backgroundStyle = BackgroundStyle::Solid;
    std::optional<QString> backgroundImageQuery;
    Decoration decoration = Decoration::None;

    // Absent fields are left out; this shows the model a draft, it does not
    // satisfy the schema.
    QJsonObject toJson() const;
    bool operator==(const DraftTheme &) const = default;
};

// A reply exactly as the model gave it.
struct DraftPayload
{
    struct Slide
    {
        QString layout; // as given, not checked against the layout list
        std::optional<QString> title;
        std::optional<QString> subtitle;
        std::optional<QStringList> points;
        std::optional<QString> reference;
        std::optional<QString> quote;
        std::optional<QString> attribution;
        std::optional<QString> body;
        std::optional<QString> caption;
        std::optional<QString> when;
        std::optional<QString> imageQuery;
        std::optional<QString> section;
        std::optional<QStringList> lines;
        std::optional<QString> notes;

        QJsonObject toJson() const;
        bool operator==(const Slide &) const = default;
    };

    Mode kind = Mode::Deck;
    std::optional<QString> title;
    Art art = Art::Photo;
    std::optional<DraftTheme> theme;
    QList<Slide> slides;
    QStringList warnings;

    QJsonObject toJson() const;
    bool operator==(const DraftPayload &) const = default;
};

// Exactly one is set: a payload with an empty error, or the refusal text.
struct PayloadReading
{
    std::optional<DraftPayload> payload;
    QString error;
};

// What the check of a reply or the verse fill adjusted or could not use.
struct DraftNotice
{
    enum Kind : int {
        NoLyrics = 0,
        LyricsNotPasted = 1,
        SongSlidesDropped = 2,
        UnknownLayout = 3,
        PointsSplit = 4,
        StatsSplit = 5,
        Shortened = 6,
        ColourChanged = 7,
        FontReplaced = 8,
        ColourUnreadable = 9,
        VerseNotFound = 10,
        QuoteToBible = 11,
        PassageCut = 12,
        EmptySlidesDropped = 13,
        SlidesCapped = 14,
        Warning = 15,
    };

    int kind = NoLyrics;
    int count = 0;
    QString text;
    QString from;
    QString to;
    Layout layout = Layout::Title;
    bool accent = false;

    bool operator==(const DraftNotice &) const = default;
};

// The sentence shown for a notice (context "AskQIVText").
QString noticeText(const DraftNotice &notice);

// A checked draft.
struct Draft
{
    struct Slide
    {
        Layout layout = Layout::Title;
        std::optional<QString> title;
        std::optional<QString> subtitle;
        QStringList points;
        std::optional<QString> quote;
        std::optional<QString> attribution;
        std::optional<QString> body;
        std::optional<QString> caption;
        std::optional<QString> when;
        std::optional<QString> reference;
        QStringList verses; // from the operator's own Bible
        std::optional<QString> translation;
        bool licensed = false;
        std::optional<QString> imageQuery;
        std::optional<QString> picture; // shown in the layout's "image" field
        std::optional<QString> section;
        QStringList lines;
        std::optional<QString> notes;

        DraftPayload::Slide toPayload() const;
        // Field name to text for the layout's fields whose text is not empty.
        QMap<QString, QString> fieldValues() const;
        // The lines the slide shows.
        QStringList textLines() const;
        bool operator==(const Slide &) const = default;
    };

    Mode kind = Mode::Deck;
    std::optional<QString> title;
    Art art = Art::Photo;
    std::optional<DraftTheme> theme;
    QList<Slide> slides;
    QList<DraftNotice> notices;

    DraftPayload toPayload() const;
    // Every lyrics slide's lines in slide order, empty ones kept.
    QStringList lyricLines() const;
    // Sets the picture of every slide whose imageQuery equals the query.
    void setPicture(const QString &picture, const QString &query);
};

// The placeholders a layout's slide template uses, for a layout text in any
// spelling ("Image Left", "image_left"); empty for an unknown text.
QStringList layoutPlaceholders(const QString &layout);
QStringList layoutFields(const QString &layout);
QStringList layoutFields(Layout layout);
bool layoutShowsPicture(Layout layout);

// Reads a reply that came as text: a JSON object read as by
// readDraftPayloadValue.
PayloadReading readDraftPayload(const QByteArray &bytes);
// Reads one JSON value, such as the input of a make_slides tool call. The
// first fault refuses the whole reply with one message naming its place.
PayloadReading readDraftPayloadValue(const QJsonValue &value);

// The draft's JSON Schema: one text built on first use; the object is parsed
// from it on every call, so the two never differ.
const QByteArray &draftSchemaText();
QJsonObject draftSchemaObject();
QString draftToolName();
QString draftToolDescription();

} // namespace qiv::askqiv
