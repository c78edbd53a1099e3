<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Vantrel affiche sa fenêtre sur un bureau, et il n&apos;y en a aucun ici : ni DISPLAY (X11) ni WAYLAND_DISPLAY (Wayland) n&apos;est défini. Lancez Vantrel depuis une session de bureau.</translation>
    </message>
    <message>
        <source>Vantrel could not open the desktop&apos;s display (%1). Start it from a desktop session, or check that the session is still running.</source>
        <extracomment>%1 is DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0, or both</extracomment>
        <translation>Vantrel n&apos;a pas pu ouvrir l&apos;affichage du bureau (%1). Lancez Vantrel depuis une session de bureau, ou vérifiez que la session est toujours ouverte.</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Dépassement de capacité d&apos;un entier</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Erreur de vérification des limites</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Conversion de classe non valide</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Impossible de donner le focus à une fenêtre désactivée ou invisible</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Red value</source>
        <extracomment>What the red read-out shows, for screen readers</extracomment>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Green value</source>
        <extracomment>What the green read-out shows, for screen readers</extracomment>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Blue value</source>
        <extracomment>What the blue read-out shows, for screen readers</extracomment>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>caption</comment>
        <extracomment>Caption above the red slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>caption</comment>
        <extracomment>Caption above the green slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>caption</comment>
        <extracomment>Caption above the blue slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program, as a screen reader names it: the word its caption shows, which a user of voice control says</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Close Vantrel</source>
        <extracomment>The Exit button&apos;s hint, shown on hover and read by screen readers</extracomment>
        <translation>Fermer Vantrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>caption</comment>
        <extracomment>The caption of the button that ends the program, beside its arrow; it must fit the 73 x 33 button with the arrow. The language&apos;s shortest proper word (German Ende rather than Beenden)</extracomment>
        <translatorcomment>Fin : Quitter ne tient pas à côté de la flèche. Le lecteur d&apos;écran dit « Quitter ».</translatorcomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Slit width value</source>
        <extracomment>What the slit width&apos;s read-out shows, in pixels, for screen readers</extracomment>
        <translation>Valeur de la largeur de la fente</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>The red slider, as a screen reader names it</extracomment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The green slider, as a screen reader names it</extracomment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The blue slider, as a screen reader names it</extracomment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Slit width</source>
        <extracomment>The slider that sets the width in pixels of the slit, the stripe of light looked at through a prism or a grating, as a screen reader names it</extracomment>
        <translation>Largeur de la fente</translation>
    </message>
    <message>
        <source>Slit</source>
        <extracomment>The check box that switches to the slit view, as a screen reader names it. The optical slit: German Spalt, French Fente, Spanish Rendija</extracomment>
        <translatorcomment>La fente optique (fentes de Young), pas une rainure ni une entaille.</translatorcomment>
        <translation>Fente</translation>
    </message>
    <message>
        <source>Slit</source>
        <comment>caption</comment>
        <extracomment>The caption of the check box that switches to the slit view: the optical slit (German Spalt, French Fente, Spanish Rendija), not a cut or a slot. It must fit the 65-pixel box, the box itself included</extracomment>
        <translatorcomment>Fente, comme ci-dessus.</translatorcomment>
        <translation>Fente</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Vantrel is loading</source>
        <extracomment>The page&apos;s heading while the program loads</extracomment>
        <translation>Vantrel est en cours de chargement</translation>
    </message>
    <message>
        <source>It starts in a moment.</source>
        <translation>Il démarre dans un instant.</translation>
    </message>
    <message>
        <source>Vantrel has ended</source>
        <extracomment>The page&apos;s heading once the program has ended (its Exit button was pressed)</extracomment>
        <translation>Vantrel est terminé</translation>
    </message>
    <message>
        <source>Reload the page, or press the button, to start it again.</source>
        <translation>Rechargez la page, ou appuyez sur le bouton, pour le relancer.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button that starts the program again, once it has ended or stopped</extracomment>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Vantrel could not be loaded</source>
        <extracomment>The page&apos;s heading when the program&apos;s files did not arrive</extracomment>
        <translation>Vantrel n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>Its files did not arrive whole. Check the network connection, then try again.</source>
        <translation>Ses fichiers ne sont pas arrivés en entier. Vérifiez la connexion réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button that loads the page again</extracomment>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Vantrel stopped after an error</source>
        <extracomment>The page&apos;s heading when the program stopped after an error</extracomment>
        <translation>Vantrel s&apos;est arrêté après une erreur</translation>
    </message>
    <message>
        <source>Reload the page to start it again.</source>
        <translation>Rechargez la page pour le relancer.</translation>
    </message>
    <message>
        <source>Vantrel cannot start from a file</source>
        <extracomment>The page&apos;s heading when it was opened from a file, not from a web server</extracomment>
        <translation>Vantrel ne peut pas démarrer depuis un fichier</translation>
    </message>
    <message>
        <source>This page was opened straight from the disk, and browsers do not load WebAssembly from there. Open it from a web server: the school&apos;s, or this computer&apos;s, started in this folder with %1 and opened at %2.</source>
        <extracomment>%1 is the command python3 -m http.server, %2 the address http://localhost:8000/</extracomment>
        <translation>Cette page a été ouverte directement depuis le disque, et les navigateurs n&apos;y chargent pas de WebAssembly. Ouvrez-la depuis un serveur web&#xa0;: celui de l&apos;école, ou celui de cet ordinateur, lancé dans ce dossier avec %1 et ouvert à l&apos;adresse %2.</translation>
    </message>
    <message>
        <source>Vantrel cannot run in this browser</source>
        <extracomment>The page&apos;s heading in a browser without WebAssembly or WebGL</extracomment>
        <translation>Vantrel ne peut pas fonctionner dans ce navigateur</translation>
    </message>
    <message>
        <source>It needs WebAssembly and WebGL, which this browser lacks or has turned off. Current versions of Chrome, Edge, Firefox and Safari have both; on a managed Chromebook, ask whoever looks after it to allow WebGL.</source>
        <extracomment>Chrome, Edge, Firefox, Safari and WebGL are names: they stay as they are</extracomment>
        <translation>Il a besoin de WebAssembly et de WebGL, que ce navigateur n&apos;a pas ou a désactivés. Les versions actuelles de Chrome, Edge, Firefox et Safari ont les deux&#xa0;; sur un Chromebook géré, demandez à la personne qui s&apos;en occupe d&apos;autoriser WebGL.</translation>
    </message>
</context>
</TS>
