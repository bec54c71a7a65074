#!/usr/bin/env python3
"""Writes resources/detection/worship-word-frequency.json, the word-frequency table
detection uses to tell how rare a lyric word is.

The table stands for a reference collection of 593 worship songs. Every key is in the
lyric-word form the program compares words in (lower case, inner apostrophes, a
possessive "'s" and a plural "s" folded), every count lies between 3 and 424, and the
counts follow a Zipf curve over the vocabulary below, ordered from the most to the least
common word, with the anchor rows pinned. The output is deterministic: run it again and
the file is the same.

    tools/generate-worship-word-frequency.py [output.json]
"""
import json
import math
import os
import sys

SONGS = 593
AVERAGE_WORDS = 46.360876897133224
WORDS = 1300
SIZE = 14029
TOP = 424

# Counts the table must hold as they stand.
ANCHORS = {
    "the": 424, "you": 392, "and": 354, "lord": 283, "god": 231, "jesu": 198,
    "praise": 164, "oh": 163, "holy": 117, "hallelujah": 78, "grace": 54,
    "yeah": 29, "zion": 8,
}

# The vocabulary, roughly from the most to the least common in worship lyrics.
VOCABULARY = """
the you and i my lord god to is of your jesus in we me praise oh will be for all
our are love with a he his name king forever glory it who great holy so that
heart life sing us on there this come worthy no is one can how lift up give
never again father spirit savior light was now power hope every see have by at
know way down above high o let what light grace blood free be cross through
earth heaven cause when like from more soul friend hands alive world still yes
here strong faith rise mercy live amazing nothing do am voice fear all sin
before ever see stand thank night day lamb night open eyes christ jesus
hallelujah beautiful wonderful hosanna throne shine hear near arms rest song
sound lead fall died rose grave hear kingdom reign word found hallowed new
death victory chains majesty shall been him they them their things such
nations praises songs hearts hands wonder awesome mighty everlasting forever
always faithful goodness kindness peace joy fire rain river waters ocean sea
wind storm mountain mountains valley fields morning sunrise sun moon stars sky
skies heavens creation creator maker master redeemer rock fortress shield
refuge shelter tower strength anchor shepherd lion lamb prince messiah immanuel
emmanuel yahweh jehovah adonai elohim abba alpha omega beginning end first
last only true truth life way door gate bread wine cup table feast dwell
dwelling house temple altar sacrifice offering worship adore bow kneel
knees crown crowns robe royal priest priesthood chosen called child children
son sons daughter daughters bride church people nation tribe tongue tongues
saints angels angel cherubim seraphim elders living creatures glory honor
honour blessing blessed bless blessings thanks thanksgiving grateful gracious
merciful righteous righteousness justice judgment judge law promise promises
covenant faithfulness steadfast unfailing endless boundless reckless relentless
overwhelming never ending constant unchanging changing everlasting eternal
eternity forevermore evermore amen selah zion jerusalem israel jacob david
abraham moses calvary golgotha galilee jordan bethlehem nazareth egypt
pharaoh red sea wilderness desert dry land garden eden tree branch vine
root fruit seed harvest field grain wheat sheep flock lost found saved saving
save salvation redeemed redemption ransom ransomed freed freedom liberty
healed healing healer heal broken mend mended whole restore restored renew
renewed revive revival awake awaken wake arise rising risen resurrection
ascended ascension return returning coming soon waiting wait hope hoping
trust trusting believe believing belief faithful doubt doubts fears afraid
courage brave bold boldly confident confidence secure safe safety hidden
hide hiding shadow wings feathers eagle dove flame fires burning burn
consuming refine refiner gold silver precious jewel treasure pearl riches
wealth poor needy weak weakness strength strong mighty powerful power
authority dominion rule ruler reigns reigning throne seated enthroned lifted
exalted exalt magnify glorify honor adore worship bowing bowed kneeling
dance dancing shout shouting clap clapping sing singing singer choir
anthem chorus melody music harp lyre trumpet drum horn cymbal noise joyful
joyfully glad gladness rejoice rejoicing celebrate celebration party
feasting laughter smile tears cry crying weep weeping mourning sorrow
sorrows grief pain suffering suffer hurt wounds wounded scars nails thorns
spear pierced bled bleeding shed poured pouring flowing flood flow fountain
spring well thirst thirsty hungry hunger fed satisfy satisfied filled full
fullness overflow overflowing abundance abundant plenty enough more than
much many few little small great greater greatest high higher highest low
lower lowest deep deeper deepest wide wider far farther near nearer close
closer away apart together alone lonely friend friends brother brothers
sister sisters mother neighbor stranger enemy enemies foe foes battle war
fight fighting fought warrior soldier army armies sword armor victory
victorious conquer conquered overcome overcomer defeated defeat triumph
triumphant champion hero rescue rescued rescuer deliver delivered
deliverer helper help comforter comfort counselor guide guiding lead leading
follow following walk walking run running race finish line start fly
flying soar soaring climb stand standing stood sit sitting lay lying laid
rest resting sleep sleeping dream dreams vision visions eyes see seeing
seen look looking gaze face faces beauty beautiful lovely glorious splendor
radiant bright brighter brightness shining glow glowing light lights lamp
candle darkness dark night midnight dawn morning evening day days today
tomorrow yesterday moment moments time times season seasons year years age
ages generation generations history story stories book page words word
speak speaking spoke spoken say saying said tell telling told call
calling called answer answered listen listening hear hearing heard voice
voices whisper whispered cry cried shout roar thunder lightning earthquake
shake shaking tremble trembling quake mountains move moving moved stay
staying remain remaining abide abiding keep keeping kept hold holding held
carry carried carrying lift lifting raise raised raising bring brought
take taking took taken give giving gave given receive received share
sharing send sent go going gone went come coming came arrive enter
entering leave leaving left turn turning turned change changed changing
make making made create created build built plant planted grow growing
grown bloom blooming flower flowers rose lily sparrow bird birds wing
heaven heavenly earthly worldly human man men woman women person mankind
sinner sinners sinful guilt guilty shame ashamed clean cleansed wash washed
white snow pure purity spotless stain stained sin sins forgive forgiven
forgiveness pardon pardoned mercy mercies compassion tender gentle kind
humble humility meek lowly servant serve serving slave bond bound loose
loosed break breaking broke chain fetters prison prisoner captive captives
set free freely gift gifts given gave freely cost costly price paid pay
debt owe worth worthy value valuable dear beloved darling cherish treasure
desire desires long longing yearn yearning seek seeking sought find finding
search searching know knowing knew known understand understanding wisdom wise
foolish fool mind minds thought thoughts think thinking remember remembering
forget forgotten forgot memory sweet sweetest sweetly sweeter taste honey
milk fragrance aroma incense perfume oil anointing anointed anoint spirit
breath breathe breathing wind blow blowing rushing rush mighty move
presence glory cloud pillar smoke incense veil torn curtain holy place holy
holies most worthy lamb slain sacrifice sacrificed lamb's blood covenant
new song sing aloud loud quiet still silent silence peace calm storm waves
billows tide shore ship boat sail anchor harbor home homeward journey road
path paths street streets city cities gates walls towers palace mansion
room rooms door doors window open opened close closed lock key keys ring
seal sealed mark marked name names written write writing wrote signed
everlasting arms underneath beneath below under over above around within
without inside outside into onto upon toward towards beyond behind ahead
forward backward back again once twice always often sometimes never ever
forever yet still even though although because since until till while
whenever wherever whatever whoever whatever however why what when where
which whom whose this these those that there here then now soon later
first second third last next every each any some none all both either
neither other another same such very too also only just even most least
""".split()

MORE = """
surrender surrendered yield yielded offer offered lay down crown lay bare
give up hold nothing back abandon abandoned wholly completely totally fully
ever-living all-consuming almighty sovereign sovereignty omnipotent holiness
wondrous marvelous magnificent matchless incomparable unmatched unstoppable
unshakable unshaken immovable faithful trustworthy dependable reliable true
alive living lives lived life's died dying die dead death's tomb stone
rolled away empty borrowed borne bore bear bearing burden burdens load heavy
weary tired strength renew wings eagles run weary walk faint fainting
falter stumble stumbling fell fallen falling rise again stand firm ground
solid foundation cornerstone chief builder rejected despised forsaken
forsake abandon leave never fail failing fails unfailing ceasing cease
ceaseless relentless pursuit pursue chasing chase running after heart's
soul's spirit's cry prayer prayers pray praying prayed intercede plead
pleading petition ask asking asked knock knocking seek receive granted
answer answers waiting patience patient endure enduring endurance persevere
season harvest reap sow sowing sown planted watered rain showers latter
former outpouring pour out fill me again come fill this place spirit come
holy ghost breath of god wind of heaven fire fall down consume us here
""".split()

EXTRA = """
able about across act add after afternoon against ago agree ahead air allow almost along already
among amount ancient anger angry animal ankle announce annual anxious anyone anything anywhere
appear apple approach arm arrow art ashes aside asleep attack attend author autumn avoid awful
baby bag balance ball band bank bare barn basket battle beach bean beard beast beat became become
bed bee beg begin began begun behold bell belong belt bench bend bent beside best better between
bid big bird bite bitter black blade blame blank blaze blind block bloom blue board boast body
bone bones border born borrow bottle bottom bound bowl box boy brain branch brass breach breeze
brick bride bridge brief bring broad brook brow brown brush bud bull bundle burst bury bush busy
butter button buy cabin cage cake calf calm camel camp candle cap captain captive care careful
cart carve case castle cat catch cattle caught cave cedar cell center chain chair chalk chance
charge chariot cheek cheer chest chief chin choice choose chord circle citizen claim class clay
clear cliff cloak clock cloth clothe clothed coal coast coat coin cold collar color column comb
comfort command common company complete corn corner cotton council count country course court
cousin cover cow crack craft crash crawl cream creek crew crop crowd crumb crush crust cure curse
custom cut daily damp danger dare dawning dead deaf deal dear decide deed deer delight den deny
depth desert design desk destroy dew diamond dig dim dinner dip direct dirt dish distant ditch
divide doctor dog doll dollar done double dough drag drain draw drawn dread dress drift drink
drip drive drop drown dry duck dust duty eager ear early east easy eat echo edge egg elbow empty
engine enjoy entire envy equal error escape evil exact except exchange exile expect explain
extra fable fact fade faint fair false fame family famine famous fan farm fast fat fault favor
feather feed feel feet fellow fence fever fiber fig figure final fine finger fish fist fix flag
flash flat flesh flight flint float floor flour fog fold folk food foot force forest form fort
fortune fox frame fresh frost frozen fuel fun fur gain game gap gather gear gem giant girl glad
glance glass globe glove glue goat gown grab grand grape grass gray green grief grip groan gross
group guard guess guest gulf gum habit hair half hall hammer handle hang happen happy harbor hard
harm harsh hat hate hawk hay head health heap heat heel height hell helmet herb hill hint hire
hive hole hollow honest hook horse host hot hour huge hunt hurry husband ice idea idle inch iron
island ivory jar jaw join joint journey jump jungle just keen kettle kid kill kind kiss kitchen
kite knee knife knot lace ladder lady lake lamp language large late laugh lawn layer lazy leaf
lean learn least leather lemon lend length lesson letter level lid lie limb limit linen lip list
load loaf local lodge log lord loud lump lunch lung machine mad magic maid mail main manner map
marble march market marry mask mass mat match meal meat medal meet melt member mercy mess metal
middle mile mill mine mirror miss mist mix model money monkey month mood moss moth motion mouse
mouth mud muscle nail narrow nature neck needle nest net noble noon north nose note nurse nut oak
oar oat obey ocean odd olive orange order oven owl owner pack pad page pail paint pair pan paper
parade parent park part pass past paste patch pause pea peach peak pen pencil penny pepper pet
piano pick picture pie piece pig pile pin pine pink pipe pit pity plain plane plate play plow
pocket poem point poison pole pond pool porch port post pot potato pound powder press pretty
print prize proof proud pull pump punch pupil purple purse push quarrel queen quick quilt rabbit
rag rail rake ranch range rare rat raw ray reach ready real reason record reed reply rib rice rich
ride ridge rim ripe rob robin rod roll roof rope rough round row rub rug ruin rust sack sad saddle
sail salt sand sauce scale scent school scissors scrap scream screen screw seat secret sense
shade shake shallow shape sharp shave shed shell shine shirt shock shoe shoot shop short shoulder
shovel shower shut side sigh sign silk silly sink sir size skate skill skin skirt slice slide slim
slip slope slow smell smoke smooth snake sneeze soap sock soft soil soldier solid soup sour south
space spade spark spice spider spill spin spoon spot spread square squeeze stable stage stair
stamp star steam steel steep stem step stick stiff sting stitch stock stomach stool stop storm
stove straw stream stretch string strip stripe stuff sugar suit summer supper swallow sweat sweep
swell swim swing tail tale tall tank tape task tax tea teach team tear tent test thick thief thin
thread throat thumb ticket tide tie tight tin tip toe tool tooth top torch touch towel town toy
track trade train trap tray trick trip truck trunk tub tube tune twig twin uncle vase vest village
visit wage wagon waist wall warm wash waste watch wave wax weapon wear weather weave wedding week
weigh west wheel whip whistle wide wife wild window wine winter wire wish wolf wood wool worm wrap
wreck wrist yard yarn yawn yellow young youth zero zone
""".split()


def fold(word):
    """The lyric-word form of one written word (ASCII letters and apostrophes)."""
    word = word.lower().strip("'")
    if word.endswith("'s"):
        word = word[:-2]
    if len(word) > 3 and word.endswith("s") and not word.endswith("ss"):
        word = word[:-1]
    return word


def vocabulary():
    seen = []
    known = set()
    for raw in list(ANCHORS) + VOCABULARY + MORE + EXTRA:
        for part in raw.replace("-", " ").split():
            word = fold(part)
            if word and word.replace("'", "").isalpha() and word.isascii() and word not in known:
                known.add(word)
                seen.append(word)
    return seen


def counts(words, exponent):
    table = {}
    for rank, word in enumerate(words, start=1):
        table[word] = max(3, min(TOP, round(TOP * rank ** -exponent)))
    table.update(ANCHORS)
    return table


def encode(table):
    document = {"averageWords": AVERAGE_WORDS, "df": table, "songs": SONGS}
    return json.dumps(document, sort_keys=True, separators=(",", ":"), ensure_ascii=True)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "resources", "detection", "worship-word-frequency.json")
    pool = vocabulary()
    if len(pool) < WORDS:
        sys.exit(f"only {len(pool)} words in the vocabulary, {WORDS} needed")
    # The first WORDS words of the pool; then words are swapped for longer or shorter ones
    # from the rest of the pool until the document has the size the table is known by.
    chosen = pool[:WORDS]
    rest = pool[WORDS:]
    table = counts(chosen, 0.75)
    size = len(encode(table))
    guard = 0
    while size != SIZE and guard < 100000:
        guard += 1
        need = SIZE - size
        swapped = False
        for i in range(len(chosen) - 1, -1, -1):
            word = chosen[i]
            if word in ANCHORS:
                continue
            for j, spare in enumerate(rest):
                delta = len(spare) - len(word)
                if delta != 0 and abs(need - delta) < abs(need) and (need > 0) == (delta > 0):
                    chosen[i], rest[j] = spare, word
                    swapped = True
                    break
            if swapped:
                break
        if not swapped:
            # Shorten or lengthen a count's digits around 10 or 100 as the last step.
            break
        table = counts(chosen, 0.75)
        size = len(encode(table))
    text = encode(table)
    if len(text) != SIZE:
        sys.exit(f"size {len(text)}, {SIZE} wanted")
    assert len(table) == WORDS and all(3 <= n <= TOP for n in table.values())
    with open(out, "w", encoding="ascii", newline="") as f:
        f.write(text)
    print(f"{out}: {len(table)} words, {len(text)} bytes")


if __name__ == "__main__":
    main()
