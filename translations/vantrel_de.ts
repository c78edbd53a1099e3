<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A slider&apos;s name, then the value it shows: &quot;Red 200&quot;</extracomment>
        <translatorcomment>Same as English: a slider&apos;s name, then its value (&quot;Red 200&quot;).</translatorcomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Vantrel shows its window on a desktop, and there is none here: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set. Start it from a desktop session.</source>
        <translation>Vantrel zeigt sein Fenster auf einem Desktop, und hier gibt es keinen: Weder DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) ist gesetzt. Starten Sie Vantrel aus einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>Vantrel could not open the desktop&apos;s display (%1). Start it from a desktop session, or check that the session is still running.</source>
        <extracomment>%1 is DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0, or both</extracomment>
        <translation>Vantrel konnte die Anzeige des Desktops nicht öffnen (%1). Starten Sie Vantrel aus einer Desktop-Sitzung, oder prüfen Sie, ob die Sitzung noch läuft.</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translatorcomment>Fachbegriff der Programmierung (integer overflow).</translatorcomment>
        <translation>Ganzzahlüberlauf</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Fehler bei der Bereichsprüfung</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Ungültige Typumwandlung der Klasse</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Ein deaktiviertes oder unsichtbares Fenster kann den Fokus nicht erhalten</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Red value</source>
        <extracomment>What the red read-out shows, for screen readers</extracomment>
        <translation>Wert für Rot</translation>
    </message>
    <message>
        <source>Green value</source>
        <extracomment>What the green read-out shows, for screen readers</extracomment>
        <translation>Wert für Grün</translation>
    </message>
    <message>
        <source>Blue value</source>
        <extracomment>What the blue read-out shows, for screen readers</extracomment>
        <translation>Wert für Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>caption</comment>
        <extracomment>Caption above the red slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>caption</comment>
        <extracomment>Caption above the green slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>caption</comment>
        <extracomment>Caption above the blue slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program, as a screen reader names it: the word its caption shows, which a user of voice control says</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Close Vantrel</source>
        <extracomment>The Exit button&apos;s hint, shown on hover and read by screen readers</extracomment>
        <translation>Vantrel beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>caption</comment>
        <extracomment>The caption of the button that ends the program, beside its arrow; it must fit the 73 x 33 button with the arrow. The language&apos;s shortest proper word (German Ende rather than Beenden)</extracomment>
        <translatorcomment>Ende, nicht Beenden: Beenden passt nicht neben den Pfeil. Der Bildschirmleser sagt Beenden.</translatorcomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Slit width value</source>
        <extracomment>What the slit width&apos;s read-out shows, in pixels, for screen readers</extracomment>
        <translation>Wert für die Spaltbreite</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>The red slider, as a screen reader names it</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The green slider, as a screen reader names it</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The blue slider, as a screen reader names it</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Slit width</source>
        <extracomment>The slider that sets the width in pixels of the slit, the stripe of light looked at through a prism or a grating, as a screen reader names it</extracomment>
        <translation>Spaltbreite</translation>
    </message>
    <message>
        <source>Slit</source>
        <extracomment>The check box that switches to the slit view, as a screen reader names it. The optical slit: German Spalt, French Fente, Spanish Rendija</extracomment>
        <translatorcomment>Der optische Spalt (Spaltblende), durch den das Licht fällt: nicht Schlitz oder Spalte.</translatorcomment>
        <translation>Spalt</translation>
    </message>
    <message>
        <source>Slit</source>
        <comment>caption</comment>
        <extracomment>The caption of the check box that switches to the slit view: the optical slit (German Spalt, French Fente, Spanish Rendija), not a cut or a slot. It must fit the 65-pixel box, the box itself included</extracomment>
        <translatorcomment>Spalt, wie oben. Die Schrift wird kleiner, wenn das Wort nicht in das Kästchen passt.</translatorcomment>
        <translation>Spalt</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Vantrel is loading</source>
        <extracomment>The page&apos;s heading while the program loads</extracomment>
        <translation>Vantrel wird geladen</translation>
    </message>
    <message>
        <source>It starts in a moment.</source>
        <translation>Vantrel startet gleich.</translation>
    </message>
    <message>
        <source>Vantrel has ended</source>
        <extracomment>The page&apos;s heading once the program has ended (its Exit button was pressed)</extracomment>
        <translation>Vantrel wurde beendet</translation>
    </message>
    <message>
        <source>Reload the page, or press the button, to start it again.</source>
        <translation>Laden Sie die Seite neu, oder drücken Sie die Schaltfläche, um Vantrel wieder zu starten.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button that starts the program again, once it has ended or stopped</extracomment>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Vantrel could not be loaded</source>
        <extracomment>The page&apos;s heading when the program&apos;s files did not arrive</extracomment>
        <translation>Vantrel konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Its files did not arrive whole. Check the network connection, then try again.</source>
        <translation>Die Dateien von Vantrel sind nicht vollständig angekommen. Prüfen Sie die Netzwerkverbindung, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button that loads the page again</extracomment>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Vantrel stopped after an error</source>
        <extracomment>The page&apos;s heading when the program stopped after an error</extracomment>
        <translation>Vantrel wurde nach einem Fehler angehalten</translation>
    </message>
    <message>
        <source>Reload the page to start it again.</source>
        <translation>Laden Sie die Seite neu, um Vantrel wieder zu starten.</translation>
    </message>
    <message>
        <source>Vantrel cannot start from a file</source>
        <extracomment>The page&apos;s heading when it was opened from a file, not from a web server</extracomment>
        <translation>Vantrel kann nicht aus einer Datei starten</translation>
    </message>
    <message>
        <source>This page was opened straight from the disk, and browsers do not load WebAssembly from there. Open it from a web server: the school&apos;s, or this computer&apos;s, started in this folder with %1 and opened at %2.</source>
        <extracomment>%1 is the command python3 -m http.server, %2 the address http://localhost:8000/</extracomment>
        <translation>Diese Seite wurde direkt von der Festplatte geöffnet, und von dort laden Browser kein WebAssembly. Öffnen Sie sie über einen Webserver: den der Schule oder den dieses Computers, in diesem Ordner gestartet mit %1 und geöffnet unter %2.</translation>
    </message>
    <message>
        <source>Vantrel cannot run in this browser</source>
        <extracomment>The page&apos;s heading in a browser without WebAssembly or WebGL</extracomment>
        <translation>Vantrel kann in diesem Browser nicht laufen</translation>
    </message>
    <message>
        <source>It needs WebAssembly and WebGL, which this browser lacks or has turned off. Current versions of Chrome, Edge, Firefox and Safari have both; on a managed Chromebook, ask whoever looks after it to allow WebGL.</source>
        <extracomment>Chrome, Edge, Firefox, Safari and WebGL are names: they stay as they are</extracomment>
        <translation>Vantrel braucht WebAssembly und WebGL, die dieser Browser nicht hat oder abgeschaltet hat. Aktuelle Versionen von Chrome, Edge, Firefox und Safari haben beides; bitten Sie auf einem verwalteten Chromebook die Person, die es betreut, WebGL zu erlauben.</translation>
    </message>
</context>
</TS>
