<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_XA" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A slider&apos;s name, then the value it shows: &quot;Red 200&quot;</extracomment>
        <translation>%1 %2ēx</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Vantrel shows its window on a desktop, and there is none here: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set. Start it from a desktop session.</source>
        <translation>Våñţřéļ šĥöŵš îţš ŵîñðöŵ öñ å ðéšķţöp, åñð ţĥéřé îš ñöñé ĥéřé: ñéîţĥéř ÐÎŠPĻÅÝ (X11) ñöř ŴÅÝĻÅÑÐ_ÐÎŠPĻÅÝ (Ŵåýļåñð) îš šéţ. Šţåřţ îţ fřöm å ðéšķţöp šéššîöñ.ēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēx</translation>
    </message>
    <message>
        <source>Vantrel could not open the desktop&apos;s display (%1). Start it from a desktop session, or check that the session is still running.</source>
        <extracomment>%1 is DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0, or both</extracomment>
        <translation>Våñţřéļ çöûļð ñöţ öpéñ ţĥé ðéšķţöp&apos;š ðîšpļåý (%1). Šţåřţ îţ fřöm å ðéšķţöp šéššîöñ, öř çĥéçķ ţĥåţ ţĥé šéššîöñ îš šţîļļ řûññîñĝ.ēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåēxţřåē</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Unknown error</source>
        <translation>Ûñķñöŵñ éřřöřēxţřåē</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Îñţéĝéř övéřfļöŵēxţřåēx</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Řåñĝé çĥéçķ éřřöřēxţřåēx</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Îñvåļîð çļåšš ţýpéçåšţēxţřåēxţř</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Çåññöţ föçûš å ðîšåƀļéð öř îñvîšîƀļé ŵîñðöŵēxţřåēxţřåēxţřåēxţ</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Red value</source>
        <extracomment>What the red read-out shows, for screen readers</extracomment>
        <translation>Řéð våļûéēxţř</translation>
    </message>
    <message>
        <source>Green value</source>
        <extracomment>What the green read-out shows, for screen readers</extracomment>
        <translation>Ĝřééñ våļûéēxţřå</translation>
    </message>
    <message>
        <source>Blue value</source>
        <extracomment>What the blue read-out shows, for screen readers</extracomment>
        <translation>Ɓļûé våļûéēxţř</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>caption</comment>
        <extracomment>Caption above the red slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Řéðēx</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>caption</comment>
        <extracomment>Caption above the green slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Ĝřééñēx</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>caption</comment>
        <extracomment>Caption above the blue slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Ɓļûéēx</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program, as a screen reader names it</extracomment>
        <translation>Éxîţēx</translation>
    </message>
    <message>
        <source>Close Vantrel</source>
        <extracomment>The Exit button&apos;s hint, shown on hover and read by screen readers</extracomment>
        <translation>Çļöšé Våñţřéļēxţřåē</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>caption</comment>
        <extracomment>The caption of the button that ends the program, beside its arrow; it must fit the 73 x 33 button with the arrow. The language&apos;s shortest proper word (German Ende rather than Beenden)</extracomment>
        <translation>Éxîţēx</translation>
    </message>
    <message>
        <source>Slit width value</source>
        <extracomment>What the slit width&apos;s read-out shows, in pixels, for screen readers</extracomment>
        <translation>Šļîţ ŵîðţĥ våļûéēxţřåēx</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>The red slider, as a screen reader names it</extracomment>
        <translation>Řéðēx</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The green slider, as a screen reader names it</extracomment>
        <translation>Ĝřééñēx</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The blue slider, as a screen reader names it</extracomment>
        <translation>Ɓļûéēx</translation>
    </message>
    <message>
        <source>Slit width</source>
        <extracomment>The slider that sets the width in pixels of the slit, the stripe of light looked at through a prism or a grating, as a screen reader names it</extracomment>
        <translation>Šļîţ ŵîðţĥēxţř</translation>
    </message>
    <message>
        <source>Slit</source>
        <extracomment>The check box that switches to the slit view, as a screen reader names it. The optical slit: German Spalt, French Fente, Spanish Rendija</extracomment>
        <translation>Šļîţēx</translation>
    </message>
    <message>
        <source>Slit</source>
        <comment>caption</comment>
        <extracomment>The caption of the check box that switches to the slit view: the optical slit (German Spalt, French Fente, Spanish Rendija), not a cut or a slot. It must fit the 65-pixel box, the box itself included</extracomment>
        <translation>Šļîţēx</translation>
    </message>
</context>
</TS>
