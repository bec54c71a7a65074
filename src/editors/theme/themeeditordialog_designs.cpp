// The SLIDES column of the theme editor: the design list, its rename and
// context menu, the "Add slide template" menu, the reset to the built-in
// objects and the deletion of designs with Undo.

#include "editors/theme/themeeditordialog.h"

#include "editors/theme/objectcanvaswidget.h"
#include "model/constants.h"
#include "model/contentpresets.h"
#include "model/ids.h"
#include "model/lowerthirdthemes.h"
#include "model/presentationtemplates.h"
#include "model/seededlayouts.h"
#include "model/slidelayouts.h"
#include "render/lowerthirdpresets.h"
#include "ui/icons.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qiv {

namespace {

// The name a built-in design is stored under, shown in the interface language; a name the
// user gave comes back as it is.
QString shownDesignName(const QString &name)
{
    static const QRegularExpression compare(u"^Compare ([2-4])$"_s);
    if (const QRegularExpressionMatch m = compare.match(name); m.hasMatch())
        return QCoreApplication::translate("qiv::ThemeEditorDialog", "Compare %1 Translations")
                .arg(m.captured(1));
    if (name == u"Lyrics")
        return QCoreApplication::translate("qiv::ThemeEditorDialog", "Lyrics");
    if (name == u"Bible")
        return QCoreApplication::translate("qiv::ThemeEditorDialog", "Bible");
    if (name == u"Title")
        return QCoreApplication::translate("qiv::ThemeEditorDialog", "Title");
    if (name == u"Blank")
        return QCoreApplication::translate("qiv::ThemeEditorDialog", "Blank");
    return name;
}

QString normalisedName(const QString &text)
{
    QString s = text.trimmed().toLower();
    s.replace(u'_', u'-');
    s.replace(u' ', u'-');
    return s;
}

QString shortSuffix()
{
    return newId().left(6);
}

bool isCompareDesign(const ThemeLayout &layout)
{
    return compareSlotCount(layout) >= 1;
}

// The index of the first lower-third design of that content that compares nothing.
int firstContentDesign(const QList<ThemeLayout> &layouts, const QString &content)
{
    for (int i = 0; i < layouts.size(); ++i) {
        const ThemeLayout &layout = layouts.at(i);
        if (layout.role == lowerThirdRole && layout.lowerThirdContent == content
            && !isCompareDesign(layout))
            return i;
    }
    return -1;
}

QStringList designIds(const QList<ThemeLayout> &layouts)
{
    QStringList ids;
    for (const ThemeLayout &layout : layouts)
        ids.append(layout.id);
    return ids;
}

// "Compare 3" gives 3; anything else 0.
int compareCountOfName(const QString &name)
{
    static const QRegularExpression pattern(u"^compare (\\d+)$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(name.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

void ThemeEditorDialog::showDesign(int index)
{
    m_currentDesign = -1;
    rebuildDesignList();
    selectDesign(index);
}

// --- The list --------------------------------------------------------------------------

QString ThemeEditorDialog::roleDescription(int index) const
{
    const QList<ThemeLayout> &layouts = m_workingTheme.slides;
    const ThemeLayout &layout = layouts.at(index);
    if (layout.role != lowerThirdRole)
        return {};
    const auto key = [](const ThemeLayout &l) {
        const int count = compareSlotCount(l);
        return count > 0 ? u"%1#%2"_s.arg(l.lowerThirdContent).arg(count) : l.lowerThirdContent;
    };
    int first = -1;
    for (int i = 0; i < layouts.size(); ++i) {
        if (layouts.at(i).role == lowerThirdRole && key(layouts.at(i)) == key(layout)) {
            first = i;
            break;
        }
    }
    if (layout.lowerThirdContent.isEmpty())
        return first == index ? tr("Lower third — this theme's default") : tr("Lower third");
    if (first == index && !isCompareDesign(layout))
        return layout.lowerThirdContent == lyricsContentKind ? tr("Used for Lyrics") : tr("Used for Bible");
    return layout.name;
}

void ThemeEditorDialog::rebuildDesignList()
{
    if (!m_slidesList)
        return;
    {
        const QSignalBlocker blocker(m_slidesList);
        m_slidesList->clear();
        for (int i = 0; i < m_workingTheme.slides.size(); ++i) {
            const ThemeLayout &design = m_workingTheme.slides.at(i);
            auto *item = new QListWidgetItem(shownDesignName(design.name), m_slidesList);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            if (design.role == lowerThirdRole) {
                const QString name = design.lowerThirdContent == lyricsContentKind ? u"music.note"_s
                                     : design.lowerThirdContent == scriptureContentKind
                                             ? u"book.closed"_s
                                             : u"text.below.photo"_s;
                item->setIcon(icon(name, QColor(255, 255, 255, 170), 12));
                item->setStatusTip(roleDescription(i));
            }
        }
        if (m_currentDesign >= 0 && m_currentDesign < m_slidesList->count())
            m_slidesList->setCurrentRow(m_currentDesign);
    }
    refreshDesignTooltips();
    int height = 2 * m_slidesList->frameWidth();
    for (int i = 0; i < m_slidesList->count(); ++i)
        height += m_slidesList->sizeHintForRow(i) + 2 * m_slidesList->spacing();
    m_slidesList->setMaximumHeight(height);
    m_slidesList->setMinimumHeight(0);
}

void ThemeEditorDialog::refreshDesignTooltips()
{
    if (!m_slidesList)
        return;
    for (int i = 0; i < m_slidesList->count() && i < m_workingTheme.slides.size(); ++i) {
        const qsizetype count = i == m_currentDesign ? m_canvas->objects().size()
                                                     : m_workingTheme.slides.at(i).objects.size();
        m_slidesList->item(i)->setToolTip(tr("%n object(s)", nullptr, int(count)));
    }
}

void ThemeEditorDialog::commitDesignName(QListWidgetItem *item)
{
    const int row = m_slidesList->row(item);
    if (row < 0 || row >= m_workingTheme.slides.size())
        return;
    const QString name = item->text().trimmed();
    if (name == shownDesignName(m_workingTheme.slides.at(row).name))
        return; // a built-in name shown translated stays stored as it is
    if (name.isEmpty()) {
        const QSignalBlocker blocker(m_slidesList);
        item->setText(shownDesignName(m_workingTheme.slides.at(row).name));
        return;
    }
    m_workingTheme.slides[row].name = name;
}

// --- Menus -----------------------------------------------------------------------------

void ThemeEditorDialog::rebuildDesignMenu()
{
    QMenu *menu = m_designMenu;
    menu->clear();
    if (isLowerThirdTheme(m_workingTheme)) {
        for (const QString &content : {QString(lyricsContentKind), QString(scriptureContentKind)}) {
            QMenu *sub = menu->addMenu(content == lyricsContentKind ? tr("Lyrics") : tr("Bible"));
            const QList<ThemeLayout> templates = contentPresetsFor(content);
            for (const bool still : {true, false}) {
                sub->addSection(still ? tr("Static") : tr("Animated"));
                for (const ThemeLayout &t : templates) {
                    if (isStaticContentPreset(t.id) != still)
                        continue;
                    const QString id = t.id;
                    sub->addAction(builtinPresetName(t.name), this, [this, id] {
                        if (const std::optional<ThemeLayout> found = builtinContentPresetById(id))
                            addLowerThirdDesign(*found);
                    });
                }
            }
        }
        menu->addSeparator();
        for (int count = 2; count <= 4; ++count) {
            menu->addAction(tr("Compare %1 Translations").arg(count), this,
                            [this, count] { addCompareLowerThirdDesign(count); });
        }
    } else {
        const QList<QPair<QString, QString>> entries{
                {tr("Lyrics"), u"Lyrics"_s}, {tr("Bible"), u"Bible"_s},
                {tr("Title"), u"Title"_s},   {tr("Blank"), u"Blank"_s},
                {QString(), QString()},      {tr("Compare 2 Translations"), u"Compare 2"_s},
                {tr("Compare 3 Translations"), u"Compare 3"_s},
                {tr("Compare 4 Translations"), u"Compare 4"_s}};
        for (const auto &[label, key] : entries) {
            if (key.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            menu->addAction(label, this, [this, key = key] { addDesign(key); });
        }
        menu->addSeparator();
        QMenu *layouts = menu->addMenu(tr("Layout"));
        layouts->setObjectName(u"ThemeLayoutMenu"_s);
        for (const QString &kind : presentationTemplateKinds()) {
            layouts->addAction(slideLayoutDisplayName(kind), this,
                               [this, kind] { addTemplateDesign(kind); });
        }
    }
    menu->addSeparator();
    QMenu *lowerThirds = menu->addMenu(tr("Lower Third"));
    for (const ThemeLayout &preset : builtinLowerThirdPresets()) {
        const QString id = preset.id;
        lowerThirds->addAction(builtinPresetName(preset.name), this,
                               [this, id] { addLowerThirdPresetDesign(id); });
    }
}

void ThemeEditorDialog::showDesignMenu(const QPoint &position)
{
    QListWidgetItem *item = m_slidesList->itemAt(position);
    if (!item)
        return;
    const int row = m_slidesList->row(item);
    if (row < 0 || row >= m_workingTheme.slides.size())
        return;
    const ThemeLayout &design = m_workingTheme.slides.at(row);
    QMenu menu(m_slidesList);
    menu.addAction(tr("Rename"), this, [this, item] { m_slidesList->editItem(item); });
    menu.addAction(tr("Duplicate"), this, [this, row] { duplicateDesign(row); });
    if (!design.lowerThirdContent.isEmpty() && !isCompareDesign(design)
        && firstContentDesign(m_workingTheme.slides, design.lowerThirdContent) != row) {
        const QString what
                = design.lowerThirdContent == lyricsContentKind ? tr("Lyrics") : tr("Bible");
        menu.addAction(tr("Use for %1").arg(what), this, [this, row] { useDesignFor(row); });
    }
    menu.addSeparator();
    menu.addAction(tr("Delete"), this, [this, row] {
        m_deleteTarget = 2;
        const QPointer<ThemeEditorDialog> self(this);
        QTimer::singleShot(0, this, [self, row] {
            if (self)
                self->deleteDesigns(row);
        });
    });
    menu.exec(m_slidesList->viewport()->mapToGlobal(position));
}

// --- Adding designs ----------------------------------------------------------------------

void ThemeEditorDialog::duplicateDesign(int row)
{
    if (row < 0 || row >= m_workingTheme.slides.size())
        return;
    flushCanvasToDesign();
    ThemeLayout copy = m_workingTheme.slides.at(row);
    copy.id = newId();
    copy.name += u" copy"_s;
    QHash<QString, QString> renamed;
    for (ThemeObject &object : copy.objects) {
        const QString id = newId();
        renamed.insert(object.id, id);
        object.id = id;
    }
    for (ThemeObject &object : copy.objects) {
        if (!object.fit)
            continue;
        for (QString &target : object.fit->targets)
            target = renamed.value(target, target);
    }
    m_workingTheme.slides.insert(row + 1, copy);
    showDesign(row + 1);
}

void ThemeEditorDialog::useDesignFor(int row)
{
    if (row < 0 || row >= m_workingTheme.slides.size())
        return;
    const QString content = m_workingTheme.slides.at(row).lowerThirdContent;
    const int first = firstContentDesign(m_workingTheme.slides, content);
    if (content.isEmpty() || first < 0 || first == row)
        return;
    flushCanvasToDesign();
    const ThemeLayout design = m_workingTheme.slides.takeAt(row);
    m_workingTheme.slides.insert(first, design);
    showDesign(first);
}

void ThemeEditorDialog::addDesign(const QString &key)
{
    flushCanvasToDesign();
    const QString suffix = shortSuffix();
    ThemeLayout built;
    if (key.compare("Bible"_L1, Qt::CaseSensitive) == 0)
        built = makeScriptureLayout(m_workingTheme, key, suffix);
    else if (key.startsWith("Compare "_L1))
        built = makeCompareLayout(m_workingTheme, key.mid(8).toInt(), suffix);
    else
        built = makeLyricsLayout(m_workingTheme, key, suffix);
    built.id = newId();
    m_workingTheme.slides.append(built);
    showDesign(int(m_workingTheme.slides.size()) - 1);
}

void ThemeEditorDialog::addTemplateDesign(const QString &kind)
{
    flushCanvasToDesign();
    const QString suffix = shortSuffix().toLower();
    std::optional<ThemeLayout> layout
            = presentationTemplateLayout(kind, templateStyleFromTheme(m_workingTheme), suffix);
    if (!layout)
        return;
    layout->id = normalisedName(kind) + u'-' + suffix;
    const auto taken = [this](const QString &name) {
        return std::any_of(m_workingTheme.slides.cbegin(), m_workingTheme.slides.cend(),
                           [&](const ThemeLayout &l) {
                               return normalisedName(l.name) == normalisedName(name);
                           });
    };
    const QString base = layout->name;
    for (int n = 2; taken(layout->name); ++n)
        layout->name = u"%1 %2"_s.arg(base).arg(n);
    m_workingTheme.slides.append(*layout);
    showDesign(int(m_workingTheme.slides.size()) - 1);
}

void ThemeEditorDialog::addLowerThirdDesign(const ThemeLayout &templateLayout)
{
    flushCanvasToDesign();
    ThemeLayout design = adoptPresetLayout(templateLayout, builtinPresetName(templateLayout.name));
    design.lowerThirdContent = templateLayout.lowerThirdContent;
    m_workingTheme.slides.append(design);
    showDesign(int(m_workingTheme.slides.size()) - 1);
}

void ThemeEditorDialog::addCompareLowerThirdDesign(int count)
{
    flushCanvasToDesign();
    bool animated = false;
    const int first = firstContentDesign(m_workingTheme.slides, scriptureContentKind);
    if (first >= 0) {
        for (const ThemeObject &object : m_workingTheme.slides.at(first).objects) {
            if (object.motion && object.motion->change)
                animated = true;
        }
    }
    addLowerThirdDesign(compareContentPreset(count, animated));
}

void ThemeEditorDialog::addLowerThirdPresetDesign(const QString &presetId)
{
    flushCanvasToDesign();
    const std::optional<ThemeLayout> preset = findLowerThirdPreset(presetId);
    if (!preset)
        return;
    m_workingTheme.slides.append(copyAsLowerThirdLayout(*preset, builtinPresetName(preset->name)));
    showDesign(int(m_workingTheme.slides.size()) - 1);
}

// --- Reset -------------------------------------------------------------------------------

void ThemeEditorDialog::resetDesignToBuiltIn()
{
    if (m_currentDesign < 0 || m_currentDesign >= m_workingTheme.slides.size())
        return;
    const QString name = m_workingTheme.slides.at(m_currentDesign).name;
    if (QMessageBox::question(this, tr("Reset layout"),
                              tr("Replace the objects in the “%1” template with the built-in "
                                 "layout?\n\nThis cannot be undone with Close — use Undo if you "
                                 "change your mind.")
                                      .arg(name),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QString suffix = shortSuffix();
    const int compare = compareCountOfName(name);
    ThemeLayout built;
    if (name.compare("Bible"_L1, Qt::CaseInsensitive) == 0)
        built = makeScriptureLayout(m_workingTheme, name, suffix);
    else if (compare > 1)
        built = makeCompareLayout(m_workingTheme, compare, suffix);
    else
        built = makeLyricsLayout(m_workingTheme, name, suffix);
    m_canvas->setObjects(toCanvasObjects(built.objects));
    Q_EMIT m_canvas->committed();
    rebuildObjectList();
    rebuildInspector();
}

// --- Deleting ----------------------------------------------------------------------------

DesignDeletionPlan ThemeEditorDialog::planDesignDeletion(const Theme &theme,
                                                         const QStringList &ids)
{
    DesignDeletionPlan plan;
    plan.theme = theme;
    const bool lowerThird = isLowerThirdTheme(theme);
    QList<ThemeLayout> remaining = theme.slides;
    for (const ThemeLayout &design : theme.slides) {
        if (!ids.contains(design.id))
            continue;
        QList<ThemeLayout> candidate = remaining;
        const auto at = std::find_if(candidate.begin(), candidate.end(),
                                     [&](const ThemeLayout &l) { return l.id == design.id; });
        if (at != candidate.end())
            candidate.erase(at);
        bool mayGo = false;
        if (!candidate.isEmpty()) {
            if (lowerThird) {
                mayGo = design.lowerThirdContent.isEmpty()
                        || std::any_of(candidate.cbegin(), candidate.cend(),
                                       [](const ThemeLayout &l) {
                                           return !l.lowerThirdContent.isEmpty();
                                       });
            } else {
                Theme test = theme;
                test.slides = candidate;
                test.seededLayouts = presentationTemplateKinds();
                test.ensureSeededLayouts();
                mayGo = test.slides.size() == candidate.size();
            }
        }
        if (mayGo) {
            remaining = candidate;
            plan.deletedIds.append(design.id);
        } else {
            plan.keptIds.append(design.id);
        }
    }
    if (!plan.deletedIds.isEmpty()) {
        plan.theme.slides = remaining;
        if (!lowerThird) {
            const QSet<QString> seeded = seededTemplateKinds(theme);
            plan.theme.seededLayouts.clear();
            for (const QString &kind : presentationTemplateKinds()) {
                if (seeded.contains(kind))
                    plan.theme.seededLayouts.append(kind);
            }
        }
    }
    return plan;
}

QString ThemeEditorDialog::keptDesignsMessage(const DesignDeletionPlan &plan)
{
    QStringList names;
    for (const QString &id : plan.keptIds) {
        for (const ThemeLayout &layout : plan.theme.slides) {
            if (layout.id == id) {
                names.append(layout.name);
                break;
            }
        }
    }
    const QString list = names.join(u", "_s);
    return isLowerThirdTheme(plan.theme)
                   ? tr("Kept: %1. A theme keeps at least one design.").arg(list)
                   : tr("Kept: %1. Every theme keeps its Lyrics, Bible and Compare designs.")
                             .arg(list);
}

void ThemeEditorDialog::deleteDesigns(int row)
{
    flushCanvasToDesign();
    QStringList selected;
    for (int i = 0; i < m_slidesList->count() && i < m_workingTheme.slides.size(); ++i) {
        if (m_slidesList->item(i)->isSelected())
            selected.append(m_workingTheme.slides.at(i).id);
    }
    QStringList targets;
    if (row >= 0 && row < m_workingTheme.slides.size()) {
        const QString id = m_workingTheme.slides.at(row).id;
        targets = selected.contains(id) ? selected : QStringList{id};
    } else if (!selected.isEmpty()) {
        targets = selected;
    } else if (m_currentDesign >= 0 && m_currentDesign < m_workingTheme.slides.size()) {
        targets = {m_workingTheme.slides.at(m_currentDesign).id};
    }
    if (targets.isEmpty())
        return;
    DesignDeletionPlan plan = planDesignDeletion(m_workingTheme, targets);
    if (plan.deletedIds.isEmpty()) {
        QMessageBox::information(this, tr("These slide designs stay"), keptDesignsMessage(plan),
                                 QMessageBox::Ok);
        return;
    }
    QString question;
    if (plan.deletedIds.size() == 1) {
        QString name;
        for (const ThemeLayout &layout : std::as_const(m_workingTheme.slides)) {
            if (layout.id == plan.deletedIds.first())
                name = layout.name;
        }
        question = tr("Delete “%1”?").arg(name);
    } else {
        question = tr("Delete %1 slide designs?").arg(plan.deletedIds.size());
    }
    if (!plan.keptIds.isEmpty())
        question += u"\n\n"_s + keptDesignsMessage(plan);
    if (QMessageBox::question(this, tr("Delete slide designs"), question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    flushCanvasToDesign();
    plan = planDesignDeletion(m_workingTheme, targets);
    if (plan.deletedIds.isEmpty())
        return;
    int first = 0;
    for (int i = 0; i < m_workingTheme.slides.size(); ++i) {
        if (plan.deletedIds.contains(m_workingTheme.slides.at(i).id)) {
            first = i;
            break;
        }
    }
    DeletedDesignsRecord record{m_workingTheme.slides, m_workingTheme.seededLayouts,
                                m_currentDesign, {}};
    m_workingTheme.slides = plan.theme.slides;
    m_workingTheme.seededLayouts = plan.theme.seededLayouts;
    record.idsAfter = designIds(m_workingTheme.slides);
    m_deletedDesigns.append(record);
    if (m_deletedDesigns.size() > deletedDesignsLimit)
        m_deletedDesigns.removeFirst();
    showDesign(std::max(0, std::min(int(m_workingTheme.slides.size()) - 1, first)));
}

bool ThemeEditorDialog::undoDesignDeletion()
{
    if (m_deletedDesigns.isEmpty())
        return false;
    if (designIds(m_workingTheme.slides) != m_deletedDesigns.last().idsAfter) {
        m_deletedDesigns.clear();
        return false;
    }
    flushCanvasToDesign();
    const DeletedDesignsRecord record = m_deletedDesigns.takeLast();
    m_workingTheme.slides = record.layouts;
    m_workingTheme.seededLayouts = record.seededLayouts;
    showDesign(std::max(0, std::min(int(m_workingTheme.slides.size()) - 1, record.selectedRow)));
    return true;
}

} // namespace qiv
