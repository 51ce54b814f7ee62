// IntroText.cpp -- the intro in Finnish, and the same story in each language the game
// speaks, line for line.
// Lines are kept short: the intro screen centres each one on a plane leaning away from
// the viewer, and a line of about 40 characters fills it.
#include "content/IntroText.h"

#include <stdexcept>
#include <utility>

namespace {

// UTF-8 here; written out in the game's code page.
const char* const IntroUtf8 = R"(Vuosi 2094. Pohjoinen vuoristo.

Pilvimeren yllä, jyrkän huipun
laella, seisoo tutkimusasema
Kelvaro.

Aseman laboratoriossa kasvatettiin
kärpäsiä, joiden piti syödä jätteet
ja tuottaa niistä sähköä.

Sitten jäähdytys petti.
Kärpäset kasvoivat jättiläisiksi,
murtautuivat ulos häkeistään
ja valtasivat katot, sillat
ja antennimastot.

Henkilökunta pakeni laaksoon.
Jäljelle jäit vain sinä
ja pienoishävittäjä Defender,
jonka keulassa on kuumalaser.

Kärpäset ovat konettasi suurempia,
mutta ne eivät pure.
Laser polttaa jokaisen kärpäsen,
joka osuu säteeseen, mutta se
kuluttaa energiaa nopeasti.

Aikaa on kaksi minuuttia,
ennen kuin parvi kasvaa liian
suureksi. Varo seiniä!

Puhdista Kelvaro, lentäjä.
)";

// One row of the translation table. The pointers refer to string literals, which live as long as
// the program, so nothing here is owned or freed. The order of the rows is the order
// IntroLanguages reports.
struct TTranslatedIntro {
    // The lookup key, compared exactly and with case: "pt_BR" is found, "pt" is not.
    const char* Language;
    // Lines end in a bare LF here; IntroBytes adds the CR. Each character must have a Windows-1252
    // byte, or encoding the text throws.
    const char* Utf8;
};

// Our own tellings: the same story in as many lines, so each scrolls for as long, its
// paragraphs breaking where the Finnish ones do.
const TTranslatedIntro TranslatedIntros[] = {
    {"en", R"(The year 2094. The northern mountains.

Above a sea of clouds, on top of
a steep peak, stands the research
station Kelvaro.

In the station's laboratory they bred
flies that were to eat the waste
and turn it into electricity.

Then the cooling failed.
The flies grew into giants,
broke out of their cages
and took over the roofs, the bridges
and the antenna masts.

The staff fled down into the valley.
Only you were left behind,
with the small fighter Defender
and the heat laser in its nose.

The flies are bigger than your craft,
but they do not bite.
The laser burns every fly
that meets its beam, but it
drains energy fast.

You have two minutes
before the swarm grows too
large. Mind the walls!

Clean up Kelvaro, pilot.
)"},
    {"sv", R"(Året är 2094. De nordliga fjällen.

Ovanför ett hav av moln, högst upp
på en brant topp, står forsknings-
stationen Kelvaro.

I stationens laboratorium föddes
flugor upp som skulle äta avfallet
och göra el av det.

Sedan gick kylningen sönder.
Flugorna växte till jättar,
bröt sig ut ur sina burar
och tog över taken, broarna
och antennmasterna.

Personalen flydde ner i dalen.
Kvar blev bara du
och det lilla jaktplanet Defender
med värmelasern i nosen.

Flugorna är större än din farkost,
men de biter inte.
Lasern bränner varje fluga
som hamnar i strålen, men den
drar energi snabbt.

Du har två minuter på dig
innan svärmen blir för
stor. Akta väggarna!

Städa upp Kelvaro, pilot.
)"},
    {"de", R"(Im Jahr 2094. Im nördlichen Gebirge.

Über einem Wolkenmeer, auf dem Gipfel
eines steilen Berges, steht die
Forschungsstation Kelvaro.

In ihrem Labor wurden Fliegen
gezüchtet, die den Abfall fressen
und daraus Strom erzeugen sollten.

Dann fiel die Kühlung aus.
Die Fliegen wuchsen zu Riesen heran,
brachen aus ihren Käfigen aus
und eroberten die Dächer, die Brücken
und die Antennenmasten.

Die Besatzung floh hinab ins Tal.
Nur du bist geblieben,
mit dem kleinen Jagdflieger Defender
und dem Hitzelaser in seinem Bug.

Die Fliegen sind größer als dein Schiff,
aber sie beißen nicht.
Der Laser verbrennt jede Fliege,
die in seinen Strahl gerät, doch er
verbraucht schnell Energie.

Du hast zwei Minuten Zeit,
bevor der Schwarm zu groß
wird. Achte auf die Wände!

Säubere Kelvaro, Pilot.
)"},
    {"fr", R"(L'an 2094. Les montagnes du Nord.

Au-dessus d'une mer de nuages, au
sommet d'un pic escarpé, se dresse
la station de recherche Kelvaro.

Dans son laboratoire, on élevait
des mouches censées manger les déchets
et les transformer en électricité.

Puis le refroidissement a lâché.
Les mouches sont devenues géantes,
se sont échappées de leurs cages
et ont envahi les toits, les ponts
et les mâts d'antenne.

Le personnel a fui dans la vallée.
Il ne reste plus que vous,
avec le petit chasseur Defender
et son laser thermique à l'avant.

Les mouches dépassent votre appareil,
mais elles ne mordent pas.
Le laser brûle chaque mouche
qui croise son rayon, mais il
épuise vite son énergie.

Vous avez deux minutes
avant que l'essaim ne devienne
trop grand. Attention aux murs !

Nettoyez Kelvaro, pilote.
)"},
    {"es", R"(Año 2094. Las montañas del norte.

Sobre un mar de nubes, en la cima
de un pico escarpado, se alza la
estación de investigación Kelvaro.

En su laboratorio se criaban
moscas que debían comerse los residuos
y convertirlos en electricidad.

Entonces falló la refrigeración.
Las moscas se volvieron gigantes,
escaparon de sus jaulas
y ocuparon los tejados, los puentes
y los mástiles de las antenas.

El personal huyó al valle.
Solo quedaste tú,
con el pequeño caza Defender
y el láser térmico de su morro.

Las moscas son más grandes que tu nave,
pero no muerden.
El láser quema a toda mosca
que toque su rayo, pero
gasta energía muy deprisa.

Tienes dos minutos
antes de que el enjambre crezca
demasiado. ¡Cuidado con las paredes!

Limpia Kelvaro, piloto.
)"},
    {"pt_BR", R"(Ano 2094. As montanhas do norte.

Acima de um mar de nuvens, no alto
de um pico íngreme, fica a estação
de pesquisa Kelvaro.

No laboratório da estação eram
criadas moscas que deviam comer o lixo
e transformá-lo em eletricidade.

Então o resfriamento falhou.
As moscas viraram gigantes,
fugiram das gaiolas
e tomaram os telhados, as pontes
e os mastros das antenas.

A equipe fugiu para o vale.
Só restou você,
com o pequeno caça Defender
e o laser térmico no nariz.

As moscas são maiores que sua nave,
mas elas não mordem.
O laser queima toda mosca
que atravessa o raio, mas
gasta energia depressa.

Você tem dois minutos
antes que o enxame fique
grande demais. Cuidado com as paredes!

Limpe Kelvaro, piloto.
)"},
};

// Windows-1252, every line ending in CR LF.
std::string IntroBytes(const char* Utf8) {
    // Converts the code page first and widens the line ends afterwards. That order works because
    // LF keeps its value 0x0A in the conversion and no other character maps to it. "a", LF, "b"
    // comes out as the bytes 61 0D 0A 62. A text that already held CR LF would end its lines in CR
    // CR LF.
    std::string out;
    for (char c : Utf8ToWindows1252(Utf8)) {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

// The characters of 0x80..0x9F in Windows-1252 (where Latin-1 has control codes).
const std::pair<char32_t, unsigned char> Windows1252Extras[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};

// Maps one code point to its byte, or throws. The table has no entry for the bytes 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D, and the control codes U+0080 to U+009F are not in it either, so those code
// points end in the exception.
unsigned char ToWindows1252(char32_t C) {
    // In these two ranges the byte equals the code point: U+00E4 (ä) becomes 0xE4.
    if (C < 0x80 || (C >= 0xA0 && C <= 0xFF)) return static_cast<unsigned char>(C);
    // Each pair holds the code point first and the byte second, so U+20AC (the euro sign) finds
    // 0x80.
    for (const auto& e : Windows1252Extras)
        if (e.first == C) return e.second;
    throw std::runtime_error("intro text: character U+" + std::to_string(uint32_t(C)) +
                             " has no Windows-1252 byte");
}

} // namespace

// Decodes one character per pass: the lead byte tells the length, the bytes after it add six bits
// each, and ToWindows1252 turns the code point into a single byte. The result therefore has one
// byte per character, and empty text gives an empty string. An exception discards whatever was
// converted so far.
std::string Utf8ToWindows1252(const std::string& Text) {
    std::string out;
    // The header has no step, because characters differ in length; the end of the body moves i
    // past the whole sequence.
    for (size_t i = 0; i < Text.size();) {
        // Plain char may be signed, and a byte from 0x80 up would then be negative and pass the
        // ASCII test below.
        unsigned char b = static_cast<unsigned char>(Text[i]);
        // Counts the bytes that follow, from the lead byte's top bits: 0 means none, 110 one, 1110
        // two, 11110 three. Other patterns, such as a stray continuation byte (10), give -1.
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        // The sign is tested first, since adding -1 to an unsigned index could wrap round. The
        // second test catches a sequence cut off by the end of the text and keeps the reads of
        // Text[i + k] in range.
        if (extra < 0 || i + extra >= Text.size())
            throw std::runtime_error("intro text: malformed UTF-8");
        // The mask strips the length bits of the lead byte: it leaves five bits for one extra
        // byte, four for two and three for three. For ä (C3 A4), C3 & 1F gives 3.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(Text[i + k]);
            if ((n & 0xC0) != 0x80) throw std::runtime_error("intro text: malformed UTF-8");
            // Makes room for six more bits. For ä, 3 << 6 is 0xC0, and the 0x24 from A4 makes
            // 0xE4. For the euro sign (E2 82 AC) the value grows from 2 to 0x82 to 0x20AC.
            c = (c << 6) | (n & 0x3F);
        }
        out += static_cast<char>(ToWindows1252(c));
        i += extra + 1;
    }
    return out;
}

// Encodes the Finnish text anew on each call, so a character without a Windows-1252 byte shows up
// as an exception here, not when compiling.
std::string IntroFileBytes() {
    return IntroBytes(IntroUtf8);
}

// Finnish is not in the list, because it has a function of its own.
std::vector<std::string> IntroLanguages() {
    std::vector<std::string> languages;
    for (const TTranslatedIntro& intro : TranslatedIntros)
        languages.push_back(intro.Language);
    return languages;
}

// Compares the characters, not the pointers, as Language is a std::string. Only the matching text
// is encoded; "fi" has no row and throws like an unknown code.
std::string TranslatedIntroFileBytes(const std::string& Language) {
    for (const TTranslatedIntro& intro : TranslatedIntros)
        if (Language == intro.Language) return IntroBytes(intro.Utf8);
    throw std::runtime_error("intro text: no intro in language " + Language);
}
