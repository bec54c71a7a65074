// What an approved phone may do: every command but "identify" and "hello", carried out through the
// engine and the screen output settings.

#include "remote/remoteserver.h"

#include "audio/outputbus.h"
#include "bible/bibleservice.h"
#include "engine/revozoruvengine.h"
#include "model/cuestorejson.h"
#include "outputs/screenoutputsettings.h"
#include "remote/remoteaccessstore.h"
#include "scripture/referencescan.h"
#include "stream/core/streamcontrolcenter.h"
#include "stream/core/streamremote.h"
#include "store/storehealth.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>

#include <vector>

namespace qiv {

namespace {

// Reads one character per byte, so it suits only ASCII or Latin-1 literals such as JSON names.
// Texts with a typographic apostrophe or an ellipsis go through QStringLiteral instead.
QString key(const char *text)
{
    return QString::fromLatin1(text);
}

// The format songUpdatedAt() hands out. UTC keeps stamps comparable whatever the computer's time
// zone or daylight saving does.
QString nowStamp()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Removes spaces and tabs, and only those, from both ends.
QString trimSpacesAndTabs(const QString &text)
{
    // Both ends close in on the half-open range [begin, end). The second loop stops at begin, so a
    // text of blanks only ends with begin equal to end and gives an empty string.
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// The layer key a phone's layer name stands for; empty for names without one.
QString layerKeyOf(const QString &layer)
{
    // Compares exactly, so the caller lowers the name first. "lowerthird" and "props" share one
    // key, and "all", an empty name and an unknown one alike come back empty.
    if (layer == QLatin1String("slide") || layer == QLatin1String("media")
        || layer == QLatin1String("messages"))
        return layer;
    if (layer == QLatin1String("props") || layer == QLatin1String("lowerthird"))
        return key("props");
    return {};
}

// Marks the layer as cleared on each target in the table clearedLayersByScreen() shares. A target
// that already has the mark is passed over, so clearing the same layer twice announces nothing the
// second time. The signal follows the insert, so whoever reads the table on it finds the mark
// already there.
void addClearedLayer(const QStringList &targets, const QString &layerKey)
{
    auto &cleared = clearedLayersByScreen();
    for (const QString &target : targets) {
        QSet<QString> &set = cleared[target];
        if (set.contains(layerKey))
            continue;
        set.insert(layerKey);
        Q_EMIT OutputBus::instance()->changed(target);
    }
}

// The reverse of addClearedLayer. It looks targets up with find() rather than [], so a screen
// without marks gets no empty entry, and it announces only the targets that really had this one.
void removeClearedLayer(const QStringList &targets, const QString &layerKey)
{
    auto &cleared = clearedLayersByScreen();
    for (const QString &target : targets) {
        const auto it = cleared.find(target);
        if (it == cleared.end() || !it->remove(layerKey))
            continue;
        Q_EMIT OutputBus::instance()->changed(target);
    }
}

// Lifts the marks of every layer at once, again announcing only the targets where something was
// cleared. The emptied set stays in the table, which is why an empty set counts the same as no
// entry.
void emptyClearedLayers(const QStringList &targets)
{
    auto &cleared = clearedLayersByScreen();
    for (const QString &target : targets) {
        const auto it = cleared.find(target);
        if (it == cleared.end() || it->isEmpty())
            continue;
        it->clear();
        Q_EMIT OutputBus::instance()->changed(target);
    }
}

// The whole text has to be a number that fits an int: "16" passes, while "16a", an empty text and
// an overflowing one fail. On failure *value is written too, as 0, so callers must go by the
// result and not by the number.
bool isBaseTenInt(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok;
}

// The start of what a phone sent, for an error that names it: the phone knows the rest.
QString echoed(const QString &text)
{
    // A text of exactly 40 characters goes back whole; one of 41 goes back as its first 40 and an
    // ellipsis. This bounds the size of an error however long the phone's text was.
    return text.size() > RemoteServer::kEchoedTypeChars
                   ? text.left(RemoteServer::kEchoedTypeChars) + QStringLiteral("…")
                   : text;
}

} // namespace

// Walks the bytes once, following only brackets, commas and strings. It checks no syntax and so
// relies on the parser having accepted the text. Each object has its own keys:
// {"type":"next","type":"blank"} gives true, while {"a":{"id":1},"b":{"id":2}} gives false, as the
// two "id" stand in different objects.
bool jsonRepeatsKey(QByteArrayView json)
{
    // One entry per open container: its keys when it is an object.
    struct Open
    {
        bool object = false;
        bool expectingKey = false;
        QSet<QString> keys;
    };
    std::vector<Open> open;
    const qsizetype n = json.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            // An object expects a key straight after its brace. An array never does, so the
            // strings in it are all taken as values.
            open.push_back({c == '{', c == '{', {}});
        } else if (c == '}' || c == ']') {
            if (!open.empty())
                open.pop_back();
        } else if (c == ',') {
            // A comma in an object is followed by the next key; in an array it changes nothing.
            // Commas inside strings never get here, because the string branch moves i past them.
            if (!open.empty() && open.back().object)
                open.back().expectingKey = true;
        } else if (c == '"') {
            const bool isKey = !open.empty() && open.back().object && open.back().expectingKey;
            qsizetype j = i + 1;
            if (!isKey) {
                // A value is skipped without decoding. A backslash takes the byte after it along,
                // so an escaped quote does not end the string. i is left on the closing quote and
                // the loop's own step moves past it.
                while (j < n && json[j] != '"')
                    j += json[j] == '\\' ? 2 : 1;
                i = j;
                continue;
            }
            // The key as the parser reads it: escapes decoded, the rest UTF-8.
            QString text;
            // Bytes are gathered and decoded together, because one UTF-8 character may span
            // several of them. They are flushed before each escape, so that the decoded escape
            // lands after the characters that came before it.
            QByteArray raw;
            for (; j < n && json[j] != '"'; ++j) {
                if (json[j] != '\\') {
                    raw += json[j];
                    continue;
                }
                text += QString::fromUtf8(raw);
                raw.clear();
                if (++j >= n)
                    break;
                switch (json[j]) {
                case 'b': text += QLatin1Char('\b'); break;
                case 'f': text += QLatin1Char('\f'); break;
                case 'n': text += QLatin1Char('\n'); break;
                case 'r': text += QLatin1Char('\r'); break;
                case 't': text += QLatin1Char('\t'); break;
                case 'u':
                    if (j + 4 < n) {
                        bool ok = false;
                        const uint unit = QByteArrayView(json.data() + j + 1, 4).toUInt(&ok, 16);
                        text += QChar(char16_t(ok ? unit : 0xFFFD));
                        j += 4;
                    }
                    break;
                // The quote, the backslash and the slash stand for themselves after a backslash.
                default: text += QLatin1Char(json[j]); break;
                }
            }
            text += QString::fromUtf8(raw);
            i = j;
            // Cleared until the next comma, so the string after the colon is read as this key's
            // value and not as another key.
            open.back().expectingKey = false;
            if (open.back().keys.contains(text))
                return true;
            open.back().keys.insert(text);
        }
    }
    return false;
}

// The screens a phone's clear and restore act on: the audience and stage roles first, then each
// output of the current screen model, none named twice. The list is built anew for each command,
// so outputs added since the last one are included. Without an engine only the two roles remain.
QStringList layerTargets(const RevozoruvEngine *engine)
{
    QStringList targets{audienceRoleKey(), stageRoleKey()};
    if (!engine)
        return targets;
    for (const Output &output : engine->lookModel().screenModel().outputs) {
        if (!targets.contains(output.id))
            targets.append(output.id);
    }
    return targets;
}

std::optional<RemoteScriptureReference> parseRemoteScriptureReference(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Book names and short forms as the Bible box reads them ("Gv 3,16", "Romeinen 8:28").
    const QList<BibleReference> written = parseWrittenReferences(trimmed);
    // Only the first reference found counts, and only when it names a verse. A chapter alone falls
    // through to the plain reading below, which needs a colon and so gives nothing for "John 3".
    if (!written.isEmpty() && written.first().verse)
        return RemoteScriptureReference{written.first().book, written.first().chapter,
                                        *written.first().verse};
    // The plain reading, for books the scan does not know. "1 John 3:16-18" would split at the
    // colon into "1 John 3" and "16-18"; the last space before the colon parts the book "1 John"
    // from chapter 3, so a book name may hold spaces and digits itself.
    const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QString head = trimmed.left(colon);
    const qsizetype space = head.lastIndexOf(QLatin1Char(' '));
    if (space < 0)
        return std::nullopt;
    RemoteScriptureReference reference;
    reference.book = head.left(space).trimmed();
    if (reference.book.isEmpty() || !isBaseTenInt(head.mid(space + 1), &reference.chapter))
        return std::nullopt;
    const QString tail = trimmed.mid(colon + 1);
    // Only the leading digits are the verse, and what follows them is ignored: "16-18" gives verse
    // 16, so a range is cut to its first verse. No digit at all, or a number too large for an int,
    // means no reference.
    qsizetype digits = 0;
    while (digits < tail.size() && tail[digits] >= QLatin1Char('0')
           && tail[digits] <= QLatin1Char('9'))
        ++digits;
    if (digits == 0 || !isBaseTenInt(tail.left(digits), &reference.verse))
        return std::nullopt;
    return reference;
}

// Finds the book without regard to case and asks for the verse under the service's own spelling of
// the name. An empty result stands for a missing service or an unknown book as well as for a verse
// without text, so callers need only one test.
QString remoteVerseText(BibleService *bible, const QString &translation, const QString &book,
                        int chapter, int verse)
{
    if (!bible)
        return {};
    QString name;
    for (const BibleBook &known : bible->books) {
        if (known.name.compare(book, Qt::CaseInsensitive) == 0) {
            name = known.name;
            break;
        }
    }
    if (name.isEmpty()) {
        // One psalm is commonly written in the singular while the book is called "Psalms". This is
        // reached only when no book of the service carries the name as given.
        if (book.compare(QLatin1String("psalm"), Qt::CaseInsensitive) != 0)
            return {};
        name = key("Psalms");
    }
    return bible->verseTextIn(translation, name, chapter, verse);
}

// Tells the phones after clearLayer or restoreLayer. The revision is raised before the test for
// approved phones, so previewRevision() moves on even when nobody is there to be told. It must
// also come before previewMessage() is built, so that the message is made after the change of
// revision.
void RemoteServer::pushLayers()
{
    if (m_running)
        ++m_previewRevision;
    if (!hasApprovedClient())
        return;
    if (m_running) {
        broadcast(stateMessage());
        broadcast(previewMessage());
    }
    broadcast(mediaStateMessage());
}

// A single layer is only marked as cleared, so what is live stays live and restoreLayer can bring
// it back. An empty name or "all" ends the show itself, and any other name clears the engine
// alone. Each way ends in pushLayers().
void RemoteServer::clearLayer(const QString &name)
{
    const QString layer = name.toLower();
    const QStringList targets = layerTargets(m_engine);
    if (layer == QLatin1String("slide") || layer == QLatin1String("media")
        || layer == QLatin1String("messages")) {
        addClearedLayer(targets, layer);
    } else if (layer == QLatin1String("props") || layer == QLatin1String("lowerthird")) {
        // The lower third is hidden in its model as well as marked. Restoring "props" later lifts
        // the mark only and does not show the lower third again.
        m_engine->lowerThirdModel().hide();
        addClearedLayer(targets, key("props"));
    } else if (layer.isEmpty() || layer == QLatin1String("all")) {
        // Clearing everything also lifts the blank and drops the marks of single layers, so no
        // layer cleared earlier stays hidden when something new goes live.
        m_engine->clear();
        m_engine->dismissQuickScreen();
        m_live->setBlank(false);
        emptyClearedLayers(targets);
    } else {
        // The blank is read before clear() and put back after it, so a name the server does not
        // know leaves a blanked screen blanked and an open one open.
        const bool blanked = m_live->blank();
        m_engine->clear();
        m_live->setBlank(blanked);
    }
    pushLayers();
}

// An empty key stands for "all", for no name and for unknown names, and each of these restores
// every layer. Clearing treats an unknown name differently from "all"; restoring does not.
void RemoteServer::restoreLayer(const QString &name)
{
    const QString layerKey = layerKeyOf(name.toLower());
    const QStringList targets = layerTargets(m_engine);
    if (layerKey.isEmpty())
        emptyClearedLayers(targets);
    else
        removeClearedLayer(targets, layerKey);
    pushLayers();
}

// Ends in exactly one "searchResults", even after an error or with an empty query, so a phone
// waiting for the answer gets one. Scope and query go back with it, the query trimmed, so that the
// phone can match the answer to what it asked. Without a scope, songs and media are searched; the
// Bible is searched only when named.
void RemoteServer::search(QWebSocket *socket, const QJsonObject &command)
{
    const QJsonValue scopeValue = command.value(key("scope"));
    const QString scope = scopeValue.isString() ? scopeValue.toString() : key("all");
    const QString query = trimSpacesAndTabs(command.value(key("query")).toString());
    QJsonArray results;
    if (!query.isEmpty()) {
        const QString needle = query.toLower();
        if (scope == QLatin1String("song") || scope == QLatin1String("all")) {
            for (const LibraryEntry &entry : m_songs->songs()) {
                if (entry.kind != CueKind::song)
                    continue;
                if (!entry.title.toLower().contains(needle)
                    && !entry.artist.toLower().contains(needle))
                    continue;
                QJsonObject result{{key("id"), entry.id},
                                   {key("kind"), key("song")},
                                   {key("title"), entry.title}};
                if (!entry.artist.isEmpty())
                    result.insert(key("subtitle"), entry.artist);
                results.append(result);
            }
        }
        if (scope == QLatin1String("media") || scope == QLatin1String("all")) {
            const QString base = baseUrl();
            for (const MediaAsset &asset : m_media->assets()) {
                bool found = asset.name.toLower().contains(needle);
                // Tags are looked at only when the name did not match, and the loop stops at the
                // first tag that does, so an asset is listed at most once.
                for (qsizetype i = 0; !found && i < asset.tags.size(); ++i)
                    found = asset.tags[i].toLower().contains(needle);
                if (!found)
                    continue;
                results.append(QJsonObject{
                        {key("id"), asset.id},
                        {key("kind"), key("media")},
                        {key("title"), asset.name},
                        {key("subtitle"), mediaKindName(int(asset.kind))},
                        {key("thumbnailUrl"), mediaThumbnailUrl(base, asset.id)}});
            }
        }
        if (scope == QLatin1String("bible")) {
            const QJsonValue translationValue = command.value(key("translation"));
            // The order of the tests matters: the service must exist before its current
            // translation is read further down, and a keyword search is turned away before its
            // words are taken for a reference.
            if (!m_bible) {
                sendError(socket, QStringLiteral("Bible isn’t available on this PC."));
            } else if (command.value(key("mode")).toString() == QLatin1String("keyword")) {
                sendError(socket, QStringLiteral("Bible keyword search isn’t supported yet."));
            } else if (const auto reference = parseRemoteScriptureReference(query); !reference) {
                sendError(socket, QStringLiteral("Couldn’t read reference “%1”.").arg(echoed(query)));
            } else {
                const QString translation = translationValue.isString()
                                                    ? translationValue.toString()
                                                    : m_bible->currentTranslation;
                const QString text = remoteVerseText(m_bible, translation, reference->book,
                                                     reference->chapter, reference->verse);
                // A reference that reads well but has no text in this translation gives an empty
                // list and no error.
                if (!text.isEmpty()) {
                    const QString title = QStringLiteral("%1 %2:%3")
                                                  .arg(reference->book)
                                                  .arg(reference->chapter)
                                                  .arg(reference->verse);
                    // The id carries all that present() needs to find the verse again, as in
                    // "John|3|16|kjv": book, chapter, verse and translation, in that order. A
                    // change to this form has to be made in both places. The subtitle is only a
                    // taste of at most 80 characters; present() looks the full text up anew.
                    results.append(QJsonObject{
                            {key("id"), QStringLiteral("%1|%2|%3|%4")
                                                .arg(reference->book)
                                                .arg(reference->chapter)
                                                .arg(reference->verse)
                                                .arg(translation)},
                            {key("kind"), key("bible")},
                            {key("title"), title},
                            {key("subtitle"), text.left(80)},
                            {key("reference"), title}});
                }
            }
        }
    }
    sendTo(socket, {{key("type"), key("searchResults")},
                    {key("scope"), scope},
                    {key("query"), query},
                    {key("results"), results}});
}

// Puts a search result on the screen by its kind and id. The item is looked up first in each
// branch, so an id that no longer exists, perhaps from an old result list, is answered with an
// error before the engine is touched.
void RemoteServer::present(QWebSocket *socket, const QJsonObject &command)
{
    const QJsonValue itemValue = command.value(key("itemID"));
    if (!itemValue.isString()) {
        sendError(socket, QStringLiteral("present requires itemID"));
        return;
    }
    const QString itemId = itemValue.toString();
    const QString kind = command.value(key("kind")).toString();
    if (kind == QLatin1String("song")) {
        if (!m_songs->find(itemId)) {
            sendError(socket, QStringLiteral("Couldn’t load that song."));
            return;
        }
        m_engine->addSongToPlanAndGoLive(itemId, 0);
    } else if (kind == QLatin1String("bible")) {
        const QStringList parts = itemId.split(QLatin1Char('|'));
        int chapter = 0;
        int verse = 0;
        // The count is tested first because the tests after it read parts[1] and parts[2]. An id
        // with three or five parts is refused without reading them.
        if (parts.size() != 4 || !isBaseTenInt(parts[1], &chapter)
            || !isBaseTenInt(parts[2], &verse) || !m_bible) {
            sendError(socket, QStringLiteral("Couldn’t load that passage."));
            return;
        }
        // The words come from the installed translation and never from the phone, which sends only
        // the place.
        const QString text = remoteVerseText(m_bible, parts[3], parts[0], chapter, verse);
        if (text.isEmpty()) {
            sendError(socket, QStringLiteral("That verse isn’t installed."));
            return;
        }
        m_engine->presentScripture(
                QStringLiteral("%1 %2:%3").arg(parts[0]).arg(chapter).arg(verse),
                parts[3].toUpper(), {text});
    } else if (kind == QLatin1String("media")) {
        const MediaAsset *asset = m_media->findAsset(itemId);
        if (!asset) {
            sendError(socket, QStringLiteral("Couldn’t find that media."));
            return;
        }
        if (asset->kind == MediaAssetKind::audio) {
            sendError(socket, QStringLiteral("That media can’t be presented from the remote."));
            return;
        }
        m_engine->presentMediaAsset(itemId);
        broadcast(mediaStateMessage());
    } else {
        sendError(socket, QStringLiteral("Presenting %1 from the remote isn’t supported yet.")
                                  .arg(kind.isEmpty() ? key("that") : echoed(kind)));
    }
}

// Play, pause, stop, restart and seek are passed on as signals of the live model, and only while
// the slide on display is a video. With a picture or text on display the phone gets an error and
// nothing is asked of the player.
void RemoteServer::mediaControl(QWebSocket *socket, const QJsonObject &command)
{
    const Slide slide = m_live->displayedSlide();
    if (slide.kind != SlideKind::video) {
        sendError(socket, QStringLiteral("No media is live."));
        return;
    }
    const QString action = command.value(key("action")).toString();
    if (action == QLatin1String("play")) {
        Q_EMIT m_live->videoPlayRequested();
    } else if (action == QLatin1String("pause")) {
        Q_EMIT m_live->videoPauseRequested();
    } else if (action == QLatin1String("stop")) {
        // Stopping is a pause followed by a jump to the start, so the video rests on its
        // beginning. Restarting jumps first and then plays, so playback begins from the start and
        // not from the old position.
        Q_EMIT m_live->videoPauseRequested();
        Q_EMIT m_live->videoSeekRequested(0);
    } else if (action == QLatin1String("restart")) {
        Q_EMIT m_live->videoSeekRequested(0);
        Q_EMIT m_live->videoPlayRequested();
    } else if (action == QLatin1String("seek")) {
        Q_EMIT m_live->videoSeekRequested(seekMilliseconds(command.value(key("positionSec"))));
    } else if (action == QLatin1String("loop")) {
        // Without "loop" the command toggles: a video that loops stops looping. With it, the value
        // is taken as it is, and anything that is not a boolean reads as false.
        const bool loop = command.contains(key("loop")) ? command.value(key("loop")).toBool(false)
                                                        : !slide.loops;
        if (!m_engine->setLiveVideoLoops(loop))
            sendError(socket, QStringLiteral("No media is live."));
    } else {
        sendError(socket, QStringLiteral("unknown mediaControl action"));
    }
}

// Switches a screen by switching the outputs assigned to it. An empty id never matches, not even a
// screen whose own id is empty.
void RemoteServer::configureScreen(QWebSocket *socket, const QJsonObject &command)
{
    const QString id = command.value(key("id")).toString();
    const Screen *found = nullptr;
    for (const Screen &screen : m_engine->lookModel().screenModel().screens) {
        if (!id.isEmpty() && screen.id == id) {
            found = &screen;
            break;
        }
    }
    if (!found) {
        sendError(socket, QStringLiteral("screen not found"));
        return;
    }
    QSet<QString> outputIds;
    for (const OutputAssignment &assignment : found->outputAssignments)
        outputIds.insert(assignment.outputID);
    const QJsonValue enabled = command.value(key("enabled"));
    // A missing or non-boolean "enabled" means on. The signal and the broadcast follow the change,
    // so listeners and all approved phones, not just the one that asked, learn the new state.
    setOutputsEnabled(m_engine, outputIds, enabled.isBool() ? enabled.toBool() : true);
    Q_EMIT screensConfigured();
    broadcast(screensMessage());
}

// Switches on the two roles and every output of the model, including outputs that no screen is
// assigned to, which configureScreen cannot reach.
void RemoteServer::resetScreens()
{
    QSet<QString> outputIds{audienceRoleKey(), stageRoleKey()};
    for (const Output &output : m_engine->lookModel().screenModel().outputs)
        outputIds.insert(output.id);
    setOutputsEnabled(m_engine, outputIds, true);
    Q_EMIT screensConfigured();
    broadcast(screensMessage());
}

// A song the library could not write is answered with this error, not with "song" or
// "songSaved": it is kept on the computer, and every phone gets "song" (or "songDeleted")
// once it is written.
void RemoteServer::sendNotSaved(QWebSocket *socket, const QString &id, int rev)
{
    // The last write error says most about the cause. When there is none, the reason why saving is
    // paused is given instead.
    const StoreHealth &health = StoreHealth::instance();
    QString why = health.lastError();
    if (why.isEmpty())
        why = health.savingPaused();
    sendTo(socket, {{key("type"), key("error")},
                    {key("code"), key("song.notSaved")},
                    {key("id"), id},
                    {key("rev"), rev},
                    {key("message"),
                     QStringLiteral("The song could not be saved on the computer (%1). It is "
                                    "kept there and saved as soon as the library can be "
                                    "written.")
                             .arg(why)}});
}

// A picture or video a phone puts on a slide is media of the library, named by its id: what a
// phone sends is never opened as a path of this computer or fetched as an address. False,
// with the error sent, when a slide names anything else.
bool RemoteServer::takeMediaFromLibrary(QWebSocket *socket, LibraryEntry &entry)
{
    const QString refusal =
            QStringLiteral("A slide’s picture or video must be media from the library on the "
                           "computer, named by its id.");
    for (Slide &slide : entry.slides) {
        // A slide without a source passes as it is. Otherwise the id is swapped for the asset's
        // address, and the slide's kind follows from the asset: a photo makes an image, the other
        // kinds let through here make a video, whatever kind the phone had sent. Slides before a
        // refused one are already changed by then, so the caller has to drop the entry when this
        // returns false.
        if (!slide.source.isEmpty()) {
            const MediaAsset *asset = m_media->findAsset(slide.source);
            if (!asset || asset->kind == MediaAssetKind::audio
                || asset->kind == MediaAssetKind::slides) {
                sendError(socket, refusal);
                return false;
            }
            slide.kind = asset->kind == MediaAssetKind::photo ? SlideKind::image : SlideKind::video;
            slide.source = asset->url;
        }
        // A layout's picture field is read as a file as well.
        const auto image = slide.fields.find(key("image"));
        // Unlike the source, this field takes photos only. The id is trimmed before the lookup,
        // and a field of blanks counts as empty and is left alone.
        if (image != slide.fields.end() && !image->trimmed().isEmpty()) {
            const MediaAsset *asset = m_media->findAsset(image->trimmed());
            if (!asset || asset->kind != MediaAssetKind::photo) {
                sendError(socket, refusal);
                return false;
            }
            *image = asset->url;
        }
    }
    return true;
}

void RemoteServer::createSong(QWebSocket *socket, const QJsonObject &command)
{
    LibraryEntry entry = libraryEntryFromJson(command.value(key("song")).toObject());
    if (!takeMediaFromLibrary(socket, entry))
        return;
    // An id sent by the phone is dropped, so a new song cannot be aimed at an existing one. From
    // here on the id is read from the entry that add() returns.
    entry.id.clear();
    if (entry.title.trimmed().isEmpty())
        entry.title = key("Untitled");
    // While this is false broadcastSong() returns at once. The change made here is announced
    // below, and an announcement from the library as well would tell the phones twice, or tell
    // them of a song that was not written. It has to be set back right after the call, or later
    // changes made on the computer would never reach the phones.
    m_songEcho = false;
    const LibraryEntry stored = m_songs->add(entry);
    m_songEcho = true;
    m_songUpdatedAt.insert(stored.id, nowStamp());
    if (m_engine->store().isSongUnsaved(stored.id)) {
        sendNotSaved(socket, stored.id, stored.rev);
        return;
    }
    broadcast(songMessage(stored));
}

// Edits a song only when the phone worked from the revision the library holds. A phone that is
// behind gets the present song back and nothing is changed, so one person's edit does not silently
// overwrite another's.
void RemoteServer::updateSong(QWebSocket *socket, const QJsonObject &command)
{
    const QJsonValue idValue = command.value(key("id"));
    const QJsonValue revValue = command.value(key("baseRev"));
    const QJsonValue songValue = command.value(key("song"));
    if (!idValue.isString() || !revValue.isDouble() || !songValue.isObject()) {
        sendError(socket, QStringLiteral("updateSong requires id, baseRev and song"));
        return;
    }
    const QString id = idValue.toString();
    const LibraryEntry *current = m_songs->find(id);
    if (!current) {
        sendError(socket, QStringLiteral("Song not found."));
        return;
    }
    const int baseRev = revValue.toInt();
    const auto conflict = [&](const LibraryEntry &song) {
        sendTo(socket, {{key("type"), key("songConflict")},
                        {key("id"), id},
                        {key("rev"), song.rev},
                        {key("song"), songJson(song)}});
    };
    // For example, a phone that loaded revision 4 while the library has moved on to 5 gets
    // "songConflict" with revision 5 and that song, from which it can start again.
    if (baseRev != current->rev) {
        conflict(*current);
        return;
    }
    // The patch starts as a copy of the stored song and takes over title, artist, sections and
    // arrangement, each only when the phone sent it. A missing field keeps its old value, and
    // other fields in "song" are ignored.
    const QJsonObject fields = songValue.toObject();
    const LibraryEntry incoming = libraryEntryFromJson(fields);
    LibraryEntry patch = *current;
    if (fields.contains(key("title")))
        patch.title = incoming.title;
    if (fields.contains(key("artist")))
        patch.artist = fields.value(key("artist")).toString();
    const bool hasSections = fields.contains(key("sections"));
    const bool hasArrangement = fields.contains(key("arrangement"));
    // New sections without an arrangement empty the old one, since it was made for the sections
    // being replaced. An arrangement alone leaves the sections as they are. With neither key both
    // stay untouched.
    if (hasSections || hasArrangement) {
        if (hasSections)
            patch.sections = incoming.sections;
        patch.arrangement = hasArrangement ? incoming.arrangement : QStringList();
    }
    LibraryEntry stored;
    m_songEcho = false;
    // The base revision goes along, so the engine can still refuse the patch after the test above.
    // On refusal the phone is answered with the song left in stored.
    const bool applied = m_engine->patchSong(id, baseRev, patch, stored);
    m_songEcho = true;
    if (!applied) {
        conflict(stored);
        return;
    }
    m_songUpdatedAt.insert(id, nowStamp());
    if (m_engine->store().isSongUnsaved(id)) {
        sendNotSaved(socket, id, stored.rev);
        return;
    }
    // The phone that saved learns its new revision first, which it needs as baseRev for its next
    // edit. Then every approved phone gets the song, and the live cue too when it is this song, so
    // that lists and the live view agree.
    sendTo(socket, {{key("type"), key("songSaved")}, {key("id"), id}, {key("rev"), stored.rev}});
    broadcast(songMessage(stored));
    if (const Cue *live = m_live->liveCue(); live && live->id == id)
        broadcast(cueMessage(*live));
    pushLiveState();
}

void RemoteServer::deleteSong(QWebSocket *socket, const QJsonObject &command)
{
    const QJsonValue idValue = command.value(key("id"));
    if (!idValue.isString()) {
        sendError(socket, QStringLiteral("deleteSong requires id"));
        return;
    }
    const QString id = idValue.toString();
    const LibraryEntry *song = m_songs->find(id);
    // A song that is already gone counts as revision 1. Deleting it without a baseRev, or with 1,
    // therefore still ends in "songDeleted", so a repeated delete does no harm.
    const int revision = song ? song->rev : 1;
    const QJsonValue baseRev = command.value(key("baseRev"));
    // The revision is compared only when the phone sent a number; without one the song is deleted
    // whatever its revision. On a conflict the phone gets the present song back, as in updateSong.
    if (baseRev.isDouble() && baseRev.toInt() != revision) {
        if (song) {
            sendTo(socket, {{key("type"), key("songConflict")},
                            {key("id"), id},
                            {key("rev"), song->rev},
                            {key("song"), songJson(*song)}});
        }
        return;
    }
    if (song) {
        m_songEcho = false;
        m_songs->remove(id, revision);
        m_songEcho = true;
    }
    m_songUpdatedAt.remove(id);
    // As long as the deletion is not written, only the asking phone hears of it. "songDeleted"
    // then comes from broadcastSong(), which finds no song under the id.
    if (m_engine->store().isSongUnsaved(id)) {
        sendNotSaved(socket, id, revision);
        pushLiveState();
        return;
    }
    broadcast({{key("type"), key("songDeleted")}, {key("id"), id}});
    pushLiveState();
}

// Tells the phones of a song change that did not come from a command of theirs. It stays quiet
// while a command sets m_songEcho to false, because that command sends its own messages, and while
// the server is not running.
void RemoteServer::broadcastSong(const QString &id)
{
    if (!m_songEcho || !m_running)
        return;
    const LibraryEntry *song = m_songs->find(id);
    if (!song) {
        // A deletion that reached the library only now.
        broadcast({{key("type"), key("songDeleted")}, {key("id"), id}});
        return;
    }
    m_songUpdatedAt.insert(id, nowStamp());
    broadcast(songMessage(*song));
    if (const Cue *live = m_live->liveCue(); live && live->id == id)
        broadcast(cueMessage(*live));
}

// Empty for a phone that is not approved and when there is no access store.
QString RemoteServer::phoneName(const QString &id) const
{
    if (!m_accessStore)
        return {};
    for (const RemoteDevice &device : m_accessStore->approved()) {
        if (device.id == id)
            return device.name;
    }
    return {};
}

bool isHoldingScreenTakeDown(const QJsonObject &command)
{
    // A missing kind reads as an empty string and so is not a take-down. The type is tested too,
    // so any message may be passed in.
    const QString kind = command.value(QLatin1String("kind")).toString();
    return command.value(QLatin1String("type")).toString() == QLatin1String("holdingScreen")
           && (kind == QLatin1String("off") || kind == QLatin1String("none"));
}

// The words a phone puts on the holding screen are what a screen shows at a size that can be
// read: a longer text would only be drawn smaller than anyone reads, at a cost the window pays
// on every repaint of the countdown.
QString holdingTextRefusal(const QJsonObject &command)
{
    // Taking it down reads no words.
    if (isHoldingScreenTakeDown(command))
        return {};
    // Trimmed before counting, so blank lines at either end cost nothing. Lines are one more than
    // line breaks: seven breaks make eight lines and pass, eight breaks make nine and are refused.
    const QString text = command.value(QLatin1String("text")).toString().trimmed();
    if (text.size() <= kMaxHoldingTextChars
        && text.count(QLatin1Char('\n')) < kMaxHoldingTextLines)
        return {};
    return QStringLiteral("The holding screen’s words are too long: at most %1 characters on %2 "
                          "lines.")
            .arg(kMaxHoldingTextChars)
            .arg(kMaxHoldingTextLines);
}

// The stream's three messages; the phone has been found approved already.
void RemoteServer::streamMessage(QWebSocket *socket, const QString &type,
                                 const QJsonObject &command)
{
    // The arbiter is held by a QPointer, which turns null when the object is destroyed, so this is
    // tested for each message.
    if (!m_streamControl) {
        sendError(socket, QStringLiteral("the stream is not available"));
        return;
    }
    // Each branch fills the reply with either an error or a state, and just one of them is sent.
    // The words for the holding screen are measured before its handler runs, so a refused text
    // changes nothing on the screen. The last branch takes any type left over, so the caller must
    // pass only the three stream types.
    StreamRemoteReply reply;
    if (type == QLatin1String("getStreamState"))
        reply = handleGetStreamState(*m_streamControl, *m_engine);
    else if (type == QLatin1String("streamControl"))
        reply = handleStreamControl(*m_streamControl, *m_engine, command,
                                    phoneName(deviceIdOf(socket)));
    else if (const QString refusal = holdingTextRefusal(command); !refusal.isEmpty())
        reply.error = refusal;
    else
        reply = handleHoldingScreen(*m_streamControl, *m_engine, command,
                                    QDateTime::currentDateTime());
    if (!reply.error.isEmpty())
        sendError(socket, reply.error);
    else
        sendTo(socket, reply.state);
}

// The order is fixed: the text must be a JSON object with a string "type", no key may be repeated,
// the access store must let this phone send this type, and only then is the command carried out.
// The branches below rely on this and do not ask about approval again.
void RemoteServer::handleMessage(QWebSocket *socket, const QString &text)
{
    const QString id = deviceIdOf(socket);
    // The parser and the scan for repeated keys read the same bytes, which is what lets the scan
    // trust that the syntax is good.
    const QByteArray utf8 = text.toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(utf8);
    if (!document.isObject() || !document.object().value(key("type")).isString()) {
        sendError(socket, QStringLiteral("unrecognised message"));
        return;
    }
    // The parser keeps the last of two equal keys, which the phone may not have meant: a
    // message whose "type" says two things is carried out as neither.
    if (jsonRepeatsKey(utf8)) {
        sendError(socket, QStringLiteral("unrecognised message: a key is repeated"));
        return;
    }
    const QJsonObject command = document.object();
    const QString type = command.value(key("type")).toString();
    // Without a store nobody is approved.
    const QString refusal =
            m_accessStore ? m_accessStore->refusalFor(type, id)
                          : QStringLiteral("This phone isn’t allowed yet — approve it on the computer.");
    // The code goes along with the words, so a phone can tell this refusal from other errors
    // without reading the text.
    if (!refusal.isEmpty()) {
        sendTo(socket, {{key("type"), key("error")},
                        {key("message"), refusal},
                        {key("code"), remoteNotApprovedCode()}});
        return;
    }

    if (type == QLatin1String("identify") || type == QLatin1String("hello")) {
        // A blank name is ignored and the phone keeps the one it has. The answer is the pairing
        // message in either case, so a phone may use this command just to ask where it stands.
        const QString name = command.value(key("deviceName")).toString();
        if (!name.trimmed().isEmpty() && m_accessStore)
            renamePhone(id, name);
        sendTo(socket, pairingMessage(id));
    } else if (type == QLatin1String("next")) {
        // As the Right and Left keys step: on past a reading's last verse too.
        m_live->nextOrStepVerse();
    } else if (type == QLatin1String("prev") || type == QLatin1String("previous")) {
        m_live->previousOrStepVerse();
    } else if (type == QLatin1String("goLive")) {
        // Only lifts the blank; it does not choose a cue or a slide, which is what "go" and "jump"
        // are for.
        m_live->setBlank(false);
    } else if (type == QLatin1String("clearBlank")) {
        // Brings everything back into view: the blank is lifted if there is one, and the marks of
        // cleared layers are dropped. The state is pushed even when neither was set, so the phone
        // gets an answer to its tap.
        if (m_live->blank())
            m_live->setBlank(false);
        emptyClearedLayers(layerTargets(m_engine));
        pushLiveState();
    } else if (type == QLatin1String("blank")) {
        // Without a boolean "on" the screen is blanked. The command never toggles, so sending it
        // twice leaves the screen blank.
        const QJsonValue on = command.value(key("on"));
        m_live->setBlank(on.isBool() ? on.toBool() : true);
    } else if (type == QLatin1String("go") || type == QLatin1String("jump")) {
        const QJsonValue cueId = command.value(key("cueID"));
        const QJsonValue slideIndex = command.value(key("slideIndex"));
        if (!cueId.isString() || !slideIndex.isDouble()) {
            sendError(socket, QStringLiteral("go requires cueID and slideIndex"));
            return;
        }
        // The phone names a cue by its id, which is turned into a position only now, because
        // positions shift when the running order is edited. The search ends at cues.size() when
        // the id is not there.
        const QList<Cue> &cues = m_engine->runningOrder().cues();
        int cue = 0;
        while (cue < cues.size() && cues[cue].id != cueId.toString())
            ++cue;
        if (cue == cues.size()) {
            // Else the phone cannot tell a cue removed on the computer from a lost message.
            sendError(socket, QStringLiteral("cue not found"));
            return;
        }
        m_live->goLive(cue, slideIndex.toInt());
    } else if (type == QLatin1String("clear")) {
        // A missing "layer" reads as an empty name, which clears everything; for "restore" it
        // likewise brings every layer back.
        clearLayer(command.value(key("layer")).toString());
    } else if (type == QLatin1String("restore")) {
        restoreLayer(command.value(key("layer")).toString());
    } else if (type == QLatin1String("getState")) {
        sendTo(socket, stateMessage());
    } else if (type == QLatin1String("getPreview")) {
        sendTo(socket, previewMessage());
    } else if (type == QLatin1String("getLowerThirds")) {
        sendTo(socket, lowerThirdsMessage());
    } else if (type == QLatin1String("triggerLowerThird")) {
        const QString lowerThird = command.value(key("lowerThirdID")).toString();
        LowerThirdModel &lowerThirds = m_engine->lowerThirdModel();
        // An unknown id is refused before show() is called, so a lower third that is showing stays
        // as it is.
        if (lowerThird.isEmpty() || !lowerThirds.find(lowerThird)) {
            sendError(socket, QStringLiteral("triggerLowerThird requires a known lowerThirdID"));
            return;
        }
        lowerThirds.show(lowerThird);
    } else if (type == QLatin1String("hideLowerThird")) {
        m_engine->lowerThirdModel().hide();
    } else if (type == QLatin1String("search")) {
        search(socket, command);
    } else if (type == QLatin1String("present")) {
        present(socket, command);
    } else if (type == QLatin1String("getMedia")) {
        sendTo(socket, mediaLibraryMessage());
    } else if (type == QLatin1String("mediaControl")) {
        mediaControl(socket, command);
    } else if (type == QLatin1String("getCue")) {
        const QString cueId = command.value(key("cueID")).toString();
        for (const Cue &cue : m_engine->runningOrder().cues()) {
            if (cue.id == cueId) {
                sendTo(socket, cueMessage(cue));
                return;
            }
        }
        sendError(socket, QStringLiteral("cue not found"));
    } else if (type == QLatin1String("getCues")) {
        sendTo(socket, cuesMessage());
    } else if (type == QLatin1String("getBibleVersions")) {
        sendTo(socket, bibleVersionsMessage());
    } else if (type == QLatin1String("getScreens")) {
        sendTo(socket, screensMessage());
    } else if (type == QLatin1String("configureScreen")) {
        configureScreen(socket, command);
    } else if (type == QLatin1String("resetScreens")) {
        resetScreens();
    } else if (type == QLatin1String("getSong")) {
        const QJsonValue songId = command.value(key("id"));
        if (!songId.isString()) {
            sendError(socket, QStringLiteral("getSong requires id"));
            return;
        }
        if (const LibraryEntry *song = m_songs->find(songId.toString()))
            sendTo(socket, songMessage(*song));
        else
            sendError(socket, QStringLiteral("Song not found."));
    } else if (type == QLatin1String("createSong")) {
        // Checked here because createSong() reads a missing song as an empty object, which would
        // otherwise be stored as "Untitled".
        if (!command.value(key("song")).isObject()) {
            sendError(socket, QStringLiteral("createSong requires a song"));
            return;
        }
        createSong(socket, command);
    } else if (type == QLatin1String("updateSong")) {
        updateSong(socket, command);
    } else if (type == QLatin1String("deleteSong")) {
        deleteSong(socket, command);
    } else if (type == QLatin1String("getStreamState") || type == QLatin1String("streamControl")
               || type == QLatin1String("holdingScreen")) {
        streamMessage(socket, type, command);
    } else {
        // The type is text of the phone's choosing and may be very long, so only its start goes
        // back.
        sendError(socket, QStringLiteral("unknown type: ") + echoed(type));
    }
}

} // namespace qiv
