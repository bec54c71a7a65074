/*
 * Defines the shape a draft must have when the model hands it over, and the name and description
 * of the tool that can carry it. The schema is kept once as text: it is quoted as it stands in the
 * system prompt, or parsed into an object for the format and tool fields of the request. All three
 * output modes therefore ask for the same shape.
 */
#include "assistant/draft.h"

#include <QJsonDocument>

namespace qiv::askqiv {

// Each object lists all its properties as required and allows no others, so a new property must
// also be added to "required". Absence is written as "" or [], which is why backgroundStyle and
// decoration have "" among their values. Every quote is literal in the raw string, which ends at
// the first closing parenthesis directly followed by a quote; the text must not contain that pair.
const QByteArray &draftSchemaText()
{
    static const QByteArray text = QByteArrayLiteral(R"({
  "type": "object",
  "additionalProperties": false,
  "description": "Every field is always present: \"\" is no text, [] is no items.",
  "required": ["kind", "title", "art", "theme", "slides", "warnings"],
  "properties": {
    "kind": {"type": "string", "enum": ["deck", "song", "theme", "revise"]},
    "title": {"type": "string"},
    "art": {"type": "string", "enum": ["photo", "illustration", "vector"], "description": "Kind of stock picture."},
    "theme": {
      "type": "object",
      "additionalProperties": false,
      "description": "name \"\" keeps the current theme; then every field is \"\".",
      "required": ["name", "background", "foreground", "accent", "displayFont", "bodyFont", "backgroundStyle", "backgroundImageQuery", "decoration"],
      "properties": {
        "name": {"type": "string"},
        "background": {"type": "string", "description": "#RRGGBB"},
        "foreground": {"type": "string", "description": "#RRGGBB"},
        "accent": {"type": "string", "description": "#RRGGBB"},
        "displayFont": {"type": "string", "description": "From the font list."},
        "bodyFont": {"type": "string", "description": "From the font list."},
        "backgroundStyle": {"type": "string", "enum": ["solid", "gradient", "image", ""]},
        "backgroundImageQuery": {"type": "string", "description": "For image, else \"\"."},
        "decoration": {"type": "string", "enum": ["none", "frame", "corners", "pattern", "shapes", "watercolour", ""]}
      }
    },
    "slides": {
      "type": "array",
      "items": {
        "type": "object",
        "additionalProperties": false,
        "description": "Fill only the layout's own fields; the rest \"\" or [].",
        "required": ["layout", "title", "subtitle", "points", "reference", "quote", "attribution", "body", "caption", "when", "imageQuery", "section", "lines", "notes"],
        "properties": {
          "layout": {"type": "string", "enum": ["title", "points", "quote", "bible", "image-left", "image-full", "announcement", "lyrics", "section", "statement", "welcome", "giving", "stats"]},
          "title": {"type": "string"},
          "subtitle": {"type": "string"},
          "points": {"type": "array", "items": {"type": "string"}},
          "reference": {"type": "string", "description": "A Bible reference only, never verse text."},
          "quote": {"type": "string"},
          "attribution": {"type": "string"},
          "body": {"type": "string"},
          "caption": {"type": "string"},
          "when": {"type": "string"},
          "imageQuery": {"type": "string"},
          "section": {"type": "string"},
          "lines": {"type": "array", "items": {"type": "string"}, "description": "Only from the pasted lyrics."},
          "notes": {"type": "string"}
        }
      }
    },
    "warnings": {"type": "array", "items": {"type": "string"}}
  }
}
)");
    return text;
}

// Parses the text anew on each call. A syntax slip in the text would raise no error here: the
// parsed document would be null and the object empty.
QJsonObject draftSchemaObject()
{
    return QJsonDocument::fromJson(draftSchemaText()).object();
}

// The prompt, the tool definition and the reply parser all take the name from here. The parser
// skips calls with another name, so they must not drift apart.
QString draftToolName()
{
    return QStringLiteral("make_slides");
}

QString draftToolDescription()
{
    return QStringLiteral(
        "Hand QIV the slide draft. Call this exactly once with the whole draft; QIV checks it, fills Bible "
        "text from the operator's own Bible, finds pictures for each imageQuery and lays the slides out with "
        "its theme.");
}

} // namespace qiv::askqiv
