// The player's guide to Thalvane, written once as a whole HTML page.
#include "datagen/texts/HelpPage.h"

namespace thalvane::datagen {

namespace {

// The whole page is one raw string, copied as it stands: quotes, backslashes and line breaks need
// no escaping, and only the closing bracket followed by html and a quote ends it. The doctype
// follows the opening bracket directly so that no blank line comes before it. Styles are inline
// and links lead only to ids within the page, so it works as a single file. The contents list
// numbers itself while the headings carry typed numbers, so a new section needs its id, its link
// and renumbered headings. Figures are typed too: the codes in section 16 add up to the 47 types
// of the introduction.
constexpr std::string_view kPage = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Thalvane - Commander's Handbook</title>
<style>
  body { font-family: "Liberation Sans", Arial, sans-serif; background: #f4f1e8; color: #1a1a1a;
         max-width: 56em; margin: 0 auto; padding: 1em 2em 3em; line-height: 1.45; }
  h1 { color: #000080; border-bottom: 3px solid #000080; padding-bottom: 0.2em; }
  h2 { color: #000080; margin-top: 2em; border-bottom: 1px solid #9a9a9a; }
  h3 { color: #303060; margin-bottom: 0.3em; }
  nav { background: #e4e0d2; padding: 0.5em 1.5em; border: 1px solid #c0c0c0; }
  nav ol { columns: 2; margin: 0.3em 0; }
  table { border-collapse: collapse; margin: 0.6em 0; }
  th, td { border: 1px solid #a0a0a0; padding: 0.25em 0.6em; text-align: left; vertical-align: top; }
  th { background: #000080; color: #ffff00; }
  .ui { font-family: "Liberation Mono", "Courier New", monospace; font-weight: bold; color: #800000; }
  kbd { border: 1px solid #888; border-radius: 3px; background: #fff; padding: 0 0.3em;
        font-family: "Liberation Mono", monospace; }
  .tip { background: #fffbd6; border-left: 4px solid #c0a000; padding: 0.4em 0.8em; }
</style>
</head>
<body>
<h1>Thalvane &mdash; Commander's Handbook</h1>

<p>Thalvane is a turn-based naval strategy game of the Second World War. You command the fleet of the
United States, Germany, Great Britain or Japan against the computer on a square-grid sea map of
islands, coasts and ports. Your ships, submarines, aircraft and port guns come in 47 types, from light
transports to fleet carriers. You see the enemy only where your radar, sonar or aircraft reach, and
there is no luck in battle: every shot hits.</p>

<nav>
<strong>Contents</strong>
<ol>
<li><a href="#start">Starting a game</a></li>
<li><a href="#briefing">The briefing</a></li>
<li><a href="#battle">The battle window</a></li>
<li><a href="#turns">Turns and phases</a></li>
<li><a href="#orders">Giving orders</a></li>
<li><a href="#detection">Detection and fog of war</a></li>
<li><a href="#combat">Combat</a></li>
<li><a href="#ports">Ports</a></li>
<li><a href="#production">Production points and purchases</a></li>
<li><a href="#missions">Mission types and victory</a></li>
<li><a href="#campaigns">Campaigns</a></li>
<li><a href="#hq">The HQ screen</a></li>
<li><a href="#scores">Scores, ranks and the hall of fame</a></li>
<li><a href="#keys">Keys</a></li>
<li><a href="#saving">Saved games and where files go</a></li>
<li><a href="#units">Unit classes</a></li>
<li><a href="#options">Options and settings</a></li>
</ol>
</nav>

<h2 id="start">1. Starting a game</h2>
<p>The main menu offers:</p>
<table>
<tr><th>Button</th><th>What it does</th></tr>
<tr><td class="ui">NEW MISSION</td><td>Play one of the 49 single missions.</td></tr>
<tr><td class="ui">NEW CAMPAIGN</td><td>Play one of the four campaigns, a chain of missions of one navy
(see <a href="#campaigns">Campaigns</a>).</td></tr>
<tr><td class="ui">DEATH MATCH</td><td>Play one of the 23 death matches: a straight fight between two
fleets.</td></tr>
<tr><td class="ui">LOAD GAME</td><td>Continue a saved game (see <a href="#saving">Saved games</a>).</td></tr>
<tr><td class="ui">HALL OF FAME</td><td>The best scores (see <a href="#scores">Scores</a>).</td></tr>
<tr><td class="ui">TUTORIAL</td><td>Seven short pages on the basics; page through them with
<span class="ui">NEXT</span> and <span class="ui">BACK</span>, leave with <span class="ui">CLOSE</span>.</td></tr>
<tr><td class="ui">HELP</td><td>Opens this page.</td></tr>
<tr><td class="ui">ABOUT</td><td>The program's title and version.</td></tr>
<tr><td class="ui">EXIT GAME</td><td>Leaves Thalvane.</td></tr>
</table>

<h3>Difficulty</h3>
<p>New missions, campaigns and death matches first ask you to <span class="ui">SELECT DIFFICULTY
LEVEL</span>. The picture shows for each level the kind of fleet you will meet and the officer ranks
its play can bring you. <span class="ui">CAPTAIN</span> is chosen whenever the window opens.</p>
<table>
<tr><th>Level</th><th>What changes</th></tr>
<tr><td class="ui">CADET</td><td>Most missions give you two or three more turns to reach their goals.
At the end of a mission 50 points are taken off a score of 50 or more.</td></tr>
<tr><td class="ui">CAPTAIN</td><td>The missions as they were planned.</td></tr>
<tr><td class="ui">ADMIRAL</td><td>Most missions give you one or two turns less. Every mission ends
with a bonus of 50 points.</td></tr>
</table>

<h3>Choosing the game</h3>
<p>After <span class="ui">OK</span> the list shows the games of the kind you chose. Click a row: a
mission or death match shows the two sides (<span class="ui">HUMAN</span> and <span class="ui">PC</span>
with their flags), the <span class="ui">OBJECTIVE:</span>, the <span class="ui">TIME:</span> in turns, the
<span class="ui">RESOURCE:</span> (your starting production points) and a small picture of the map: green
land, blue sea, your ports navy and the enemy's red. A campaign shows its navy and picture.
<span class="ui">START GAME</span> goes on to the briefing (a campaign first shows a page on its navy's
war at sea); <span class="ui">BACK TO MENU</span> returns.</p>

<h2 id="briefing">2. The briefing</h2>
<p>The briefing shows the <span class="ui">MISSION:</span> name, your <span class="ui">OBJECTIVE:</span>
(and the enemy's, if he has one), the turns or counts needed for a <span class="ui">MAJOR VICTORY</span>,
a <span class="ui">VICTORY</span> and a <span class="ui">MINOR VICTORY</span>, any
<span class="ui">RESTRICTION:</span> on purchases, your <span class="ui">PRODUCTION POINTS:</span>, the
<span class="ui">LEVEL:</span> and the turn. In a campaign it also shows the campaign's name, the
campaign score and the medals won so far.</p>
<ul>
<li><span class="ui">Purchase New Units</span> opens the purchase screen before the first turn (see
<a href="#production">Purchases</a>).</li>
<li><span class="ui">TUTORIAL</span> opens the tutorial.</li>
<li><span class="ui">OK</span> starts the mission: a picture of the period appears (click to go on), then
the battle window.</li>
</ul>
<p>The <span class="ui">QUICK HELP</span> panel in the lower left repeats the basic mouse orders; click
<span class="ui">close help</span> to hide it for the rest of the session. During a mission the HQ
screen's <span class="ui">OBJECTIVE</span> button brings the briefing back.</p>

<h2 id="battle">3. The battle window</h2>
<h3>The map</h3>
<p>The large map on the left shows 14 by 14 squares, the <em>tactical view</em>. Your units are always
shown; enemy units only while one of your units sees them. To move the view, rest the mouse pointer on
the very edge of the window (the view slides one square at a time), or click the minimap.</p>
<p>The <span class="ui">STR</span> button switches to the <em>strategic view</em>, which shows 20 or 28
squares across at a smaller size; the button then reads <span class="ui">TAC</span> and switches back.
The strategic view is for looking only: clicks on its map give no orders and
<span class="ui">Stand</span> is disabled. On the smallest maps (18 squares) the button stays off.</p>

<h3>The minimap</h3>
<p>In the upper right corner the whole map is drawn small: blue sea, green land, your ports in navy and
the enemy's in red, your units as navy blocks, and a red frame around the part of the map
you are looking at. Click anywhere on it to centre the view there.</p>

<h3>The information panel</h3>
<p>Below the minimap, the upper half describes your marked unit, the lower half the enemy unit under the
mouse pointer (or the target of a shot): type code and name, the unit's own name, its picture and flag,
and four rows:</p>
<table>
<tr><th>Row</th><th>Meaning</th></tr>
<tr><td class="ui">FIRE</td><td>shots left this turn</td></tr>
<tr><td class="ui">ARMOR</td><td>armour left: the number of hits it can still take</td></tr>
<tr><td class="ui">SPEED</td><td>squares it may move in one order</td></tr>
<tr><td class="ui">SONAR</td><td><span class="ui">YES</span> if it can find and attack submarines</td></tr>
</table>
<p>The small 7 by 7 diagram shows the squares around the unit that it scans and can fire at (cyan for
units with sonar). Small marks at the top right of your unit's half show how it was attacked this turn:
from the air, by gunfire, by torpedo or by port guns. While a group is selected the panel lists the
group instead.</p>

<h3>The command panel</h3>
<ul>
<li>The <em>event log</em> lists the news of the battle, newest at the top: new contacts, attacks on your
units, ships sunk, repairs.</li>
<li><span class="ui">Production</span> opens the purchase screen during the battle.</li>
<li><span class="ui">STR</span>/<span class="ui">TAC</span> switches the view; <span class="ui">HQ</span>
opens the <a href="#hq">HQ screen</a>.</li>
<li><span class="ui">Stand</span> and <span class="ui">Repair</span> give the marked unit those orders
(see <a href="#orders">Giving orders</a>).</li>
<li>Below the log: the turn, your production points (<span class="ui">PP:</span>) and the column and row
of the square under the mouse pointer.</li>
<li>Along the bottom edge of the window a bar holds one box for each of your units; the boxes of units
that have acted this turn turn silver.</li>
</ul>

<h2 id="turns">4. Turns and phases</h2>
<p>Every turn begins with a report: <span class="ui">TURN</span> and its number, and how many turns are
left for each victory level (<span class="ui">LAST TURN</span> when this is the last one). Its
<span class="ui">SAVE GAME</span> button saves the game; a click anywhere else, or any key, closes it.</p>
<p>In your phase each of your units gets one order. The game marks a unit for you (the marked unit
blinks) and, once it has acted, marks the next one that has not, near the last. You may click any of
your units that has not acted yet instead. There is no end-turn button: when the last of your units has
acted, the banner shows <span class="ui">END OF PLAYER PHASE</span>, your radar ranges are cleared, and
the <span class="ui">ENEMY PHASE</span> begins. The computer then moves and fires all its units; you see
only the shots at your own units, reported in the log. After <span class="ui">END OF ENEMY PHASE</span>
the mission's goal is checked and the next turn begins.</p>
<p class="tip">Units that should stay where they are still need an order: give them
<span class="ui">Stand</span>.</p>

<h2 id="orders">5. Giving orders</h2>
<h3>Select</h3>
<p><strong>Left-click</strong> one of your units to mark it. The squares it can reach this order are
highlighted: up to its speed in steps, in any of the eight directions, over water only (aircraft fly
over land too), never onto another unit.</p>
<h3>Move</h3>
<p><strong>Right-click</strong> a highlighted square. The unit sails there, then turns on its radar and
fires if it finds targets. A right click on a square that is not highlighted does nothing.</p>
<h3>Fire</h3>
<p>When a unit has finished its move and enemies it can engage are inside its range, they are reported
as new contacts and the game waits for you: <strong>right-click</strong> a target for every shot. The
unit keeps firing until its shots for the turn are spent or no target is left; it cannot hold its fire.
While it waits, the <span class="ui">HQ</span> button is off, but you can still scroll the map.</p>
<h3>Group move</h3>
<p><strong>Drag</strong> a rectangle with the left button, starting on a square that does not hold one
of your units. Every unit of yours inside that has not acted yet (aircraft excepted, at most 49) joins
the group. <strong>Right-click</strong> the destination: the group keeps its formation around that
square, red lines show for a moment where each unit is headed, and the units then move one after
another, the nearest first, each firing as usual. A left click on a unit dissolves the group.</p>
<h3>Stand</h3>
<p><span class="ui">Stand</span> (&ldquo;Unit stands and turns on radar&rdquo;) keeps the marked unit
where it is; it scans its surroundings and fires like a unit that has moved.</p>
<h3>Repair</h3>
<p><span class="ui">Repair</span> is lit when the marked unit is damaged, has not acted and is not an
aircraft, and it lies in one of your ports (2 points of armour) or next to one of your auxiliary ships
(2 points beside an <span class="ui">XL</span> or <span class="ui">XS</span>, 3 beside an
<span class="ui">XH</span>). Repairing takes the unit's whole order for the turn: it neither moves nor
looks around. Armour never rises above the type's full armour.</p>
<h3>Placing aircraft</h3>
<p>Aircraft you buy wait off the map. In the battle window the air panel replaces the information panel
and a message says <span class="ui">Deploy Air Force units:</span>. Click an aircraft in the list, then
left-click a square of clear land within 3 squares (across and down) of a port you hold. Each aircraft
needs its own square, and not one where another aircraft took off this turn. When all are placed,
<span class="ui">Air Force deployment is complete.</span></p>
<p>An aircraft's order is a flight: it flies up to its speed, attacks, and at the end of your phase
returns to the square it took off from.</p>

<h2 id="detection">6. Detection and fog of war</h2>
<p>Your units see only when they act. When a unit finishes its order it scans the squares of its range
pattern once, and the scanned squares are tinted on the map: radar cover, sonar cover, or air cover over
land. Enemies found there appear and are listed as <span class="ui">New contact:</span> in the log. A
unit that does not act sees nothing, and enemy ships that move during the enemy phase are not shown.</p>
<ul>
<li>Only units with sonar find submarines: corvettes, frigates, all destroyers, the two anti-submarine
cruisers, the anti-submarine carrier and anti-submarine naval aircraft.</li>
<li>Only carriers and aircraft find aircraft (every type of them except the long-range naval
aircraft).</li>
<li>Submarines never find port guns.</li>
</ul>
<p>At the end of your phase the tints are cleared and the enemy ships you saw vanish again. Where a ship
was last seen outside a port, a marker of its type remains until the end of your next phase. Enemy
aircraft and port guns, once seen, stay in view.</p>

<h2 id="combat">7. Combat</h2>
<p>There is no chance in combat. Every shot hits and takes one point of armour; a unit whose armour
reaches 0 is sunk (an aircraft is destroyed). A unit fires at most its <span class="ui">FIRE</span>
value of shots in a turn, spread over all the targets it finds.</p>
<ul>
<li>Submarines can be attacked only by the units with sonar listed above.</li>
<li>Aircraft can be attacked only by carriers and aircraft (except the long-range naval aircraft).</li>
<li>Submarines cannot attack port guns.</li>
<li>Transports and auxiliary ships never fire.</li>
</ul>
<p>The computer's units fire by priority: first at the ship type its mission is about, then at the
biggest ships, carriers and battleships before cruisers, cruisers before destroyers. The log reports
every attack on your units (for example <span class="ui">-under torpedo attack</span>) and every loss.</p>

<h2 id="ports">8. Ports</h2>
<p>A port changes hands when a warship of the other side ends its move on the port square. Transports,
submarines, aircraft and auxiliary ships cannot take ports. <em>Major ports</em> count for the port
missions; the others are minor ports. The first time you take a port you gain production points: 30 for a
major port, 15 for a minor one, which also adds 8 to your score; retaking a port later gives nothing more. A message
announces <span class="ui">You have liberated</span> or <span class="ui">Enemy has conquered</span> and
the port's name.</p>
<p>Your ports repair your ships and are the bases for your aircraft. The enemy sends groups every few
turns against major ports of yours that no one defends.</p>

<h2 id="production">9. Production points and purchases</h2>
<p>Production points (<span class="ui">PP</span>) pay for new units. A mission starts with the points
the briefing shows; you earn more by taking ports, by sinking enemy units (about a seventh of their
price) and by bringing escorted ships home (20); every unit you lose costs about a seventh of its
price.</p>
<p>The purchase screen lists the 41 types that can be bought with their <span class="ui">Fire</span>,
<span class="ui">Armor</span>, <span class="ui">Speed</span>, <span class="ui">Range</span>,
<span class="ui">Sonar</span> and <span class="ui">Price</span>. Select a row and press
<span class="ui">PURCHASE</span>; the unit joins the row's basket. <span class="ui">REMOVE</span> takes the
last one back and refunds it. <span class="ui">FINISH</span> builds everything in the baskets: new ships
appear in your home waters, new aircraft wait to be placed.</p>
<ul>
<li>You cannot spend more than you have: <span class="ui">OUT OF RESOURCES</span>.</li>
<li>At most 14 cruisers, battleships or carriers of one type and 20 units of any other type
(<span class="ui">YOU CANT HAVE MORE UNITS OF THIS TYPE.</span>).</li>
<li>Aircraft need a port in your hands.</li>
<li>Before the first turn you must own at least one unit: <span class="ui">YOU MUST BUY
SOMETHING.</span></li>
</ul>
<p>Some missions restrict purchases:</p>
<table>
<tr><th>Restriction</th><th>Effect</th></tr>
<tr><td>Our factories are under attack:</td><td>No purchases in this mission.</td></tr>
<tr><td>Storm ocean:</td><td>Submarines can not operate.</td></tr>
<tr><td>No airfields on islands:</td><td>Planes can not operate.</td></tr>
<tr><td>Bad weather:</td><td>Carriers and planes can not operate</td></tr>
</table>

<h2 id="missions">10. Mission types and victory</h2>
<table>
<tr><th>Objective</th><th>How the result is decided</th></tr>
<tr><td>Conquer all enemy major ports</td><td>By the turn in which the last enemy major port falls. Fail
to take them all by the end of the minor-victory turn and the mission is lost.</td></tr>
<tr><td>Defend your major ports for a number of turns</td><td>By the number of major ports you still
hold after the last turn.</td></tr>
<tr><td>Eliminate a number of enemy units of one type</td><td>By the turn in which the last of them
sinks; the minor-victory turn is the last chance.</td></tr>
<tr><td>Escort your ships to a port within a number of turns</td><td>By the number of escorted ships that
reach the port. The mission ends when the last turn is over or no escorted ship is left.</td></tr>
<tr><td>Destroy all enemy units</td><td>By the turn in which the last enemy unit is destroyed.</td></tr>
<tr><td>Destroy as many enemy transports as possible</td><td>Sink every transport you can find within
the time given.</td></tr>
</table>
<p>The results are <span class="ui">MAJOR VICTORY</span>, <span class="ui">VICTORY</span>,
<span class="ui">MINOR VICTORY</span> and <span class="ui">DEFEAT</span>; a mission is also lost when
your last unit goes down. In the <em>free hunt</em> death matches a major victory cannot be won.</p>

<h2 id="campaigns">11. Campaigns</h2>
<p>There are four campaigns: <span class="ui">USN OPERATIONS</span> (15 missions),
<span class="ui">KRIEGSMARINE</span> (13), <span class="ui">ROYAL NAVY</span> (11) and
<span class="ui">IMPERIAL NAVY</span> (9). After each victory the production points you have left are
carried into the next mission, your mission score is added to the campaign score, and a medal is added
to the briefing's medal grid; a message then names <span class="ui">YOUR NEXT MISSION:</span>. A defeat,
or quitting a mission, ends the campaign. When the last mission is won you receive your
<span class="ui">FINAL RANK:</span> and the campaign score may enter the hall of fame.</p>
<p class="tip">The points you carry over also strengthen the enemy's next fleet.</p>

<h2 id="hq">12. The HQ screen</h2>
<p>The <span class="ui">HQ</span> button opens your headquarters: your fleet with each unit's fire,
armour and speed, and the progress of escort and annihilation missions.</p>
<table>
<tr><th>Button</th><th>What it does</th></tr>
<tr><td class="ui">PURCHASE NEW UNITS</td><td>the purchase screen</td></tr>
<tr><td class="ui">OBJECTIVE</td><td>the briefing: objective, victory conditions, quick help</td></tr>
<tr><td class="ui">ORDER OF BATTLE</td><td>your fleet, class by class</td></tr>
<tr><td class="ui">DESTROYED UNITS</td><td>your lost units and the enemy units you have sunk</td></tr>
<tr><td class="ui">TUTORIAL</td><td>the tutorial</td></tr>
<tr><td class="ui">HELP</td><td>this page</td></tr>
<tr><td class="ui">SAVE GAME</td><td>saves the game as it stands</td></tr>
<tr><td class="ui">OPTIONS</td><td>the options window (see <a href="#options">Options and settings</a>)</td></tr>
<tr><td class="ui">EXIT TO MENU</td><td>abandons the mission after a question; it counts as
<span class="ui">MISSION ABORTED</span></td></tr>
<tr><td class="ui">EXIT TO WINDOWS</td><td>leaves the game altogether after a question</td></tr>
<tr><td class="ui">RETURN TO GAME</td><td>back to the battle</td></tr>
</table>

<h2 id="scores">13. Scores, ranks and the hall of fame</h2>
<p>The mission score grows with every enemy unit sunk (a tenth of its price, except in missions to
destroy the whole enemy fleet) and every minor port taken (8). At the end of a mission it gains 100 for a
minor victory, 300 for a victory or 500 for a major victory, and a bonus for every turn you had to spare;
then the level is applied (CADET &minus;50, ADMIRAL +50).</p>
<p>The mission end screen shows the result, your score, a medal for a victory and the units lost and
sunk. Your rank compares the score with the strength of the enemy you faced. A single mission or death
match can raise you as far as the threshold of a commission; only a campaign, measured over all its
missions, can make you an officer and, at its best, an admiral. Ranks are given in the terms of your own navy.</p>
<p>The hall of fame keeps the fifteen best scores in three tables: <span class="ui">DEATH MATCH</span>,
<span class="ui">MISSION</span> and <span class="ui">CAMPAIGN</span>. When a victory earns a place you are
asked to <span class="ui">Enter your name:</span> (at most 15 characters, confirm with <kbd>Enter</kbd>).
<span class="ui">SUBMIT YOUR SCORE TO THE WEB</span> prepares an e-mail with your score tables attached
in your mail program.</p>

<h2 id="keys">14. Keys</h2>
<table>
<tr><th>Key</th><th>Effect</th></tr>
<tr><td><kbd>Alt</kbd>+<kbd>Enter</kbd> or <kbd>F11</kbd></td><td>switch between a window and full
screen</td></tr>
<tr><td>any key</td><td>closes the turn report and other messages, like a click</td></tr>
<tr><td><kbd>F10</kbd></td><td>in the main menu and the battle window: the options window</td></tr>
<tr><td><kbd>Enter</kbd></td><td>confirms your name for the hall of fame</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>F4</kbd></td><td>in the battle window: ends the game at once with
<span class="ui">GAME OVER. NEXT TIME USE EXIT BUTTON</span>; nothing is saved</td></tr>
</table>
<p>Everything else is done with the mouse.</p>

<h2 id="saving">15. Saved games and where files go</h2>
<p>Save with <span class="ui">SAVE GAME</span> on the turn report at the start of a turn. The game
proposes a name made of the mission's name and the turn (for example <code>SKAGERRAK T7</code>); the file
is stored in lower case with the ending <code>.sav</code>. <span class="ui">LOAD GAME</span> in the main
menu lets you pick one; a loaded game opens at its briefing, and <span class="ui">OK</span> goes on
with the same turn.</p>
<p>Saved games go into the <code>SAVE</code> folder of the game's data folder, and the hall of fame
tables into its <code>BAZE</code> folder. When the data folder cannot be written to, Thalvane keeps them
in <code>~/.local/share/thalvane</code> instead (or <code>$XDG_DATA_HOME/thalvane</code> when that is
set); files there take precedence over those of the data folder.</p>

<h2 id="units">16. Unit classes</h2>
<p>Each unit shows a two-letter type code before its name. The purchase screen lists every type with its
values.</p>
<table>
<tr><th>Class</th><th>Codes</th><th>Notes</th></tr>
<tr><td>Transports</td><td>TL TR TH</td><td>never fire; often the ships you must escort or sink</td></tr>
<tr><td>Submarines</td><td>SL SU SH SF</td><td>hidden from all but sonar; cannot attack port guns</td></tr>
<tr><td>Escorts</td><td>PB TB CO FR</td><td>corvettes and frigates have sonar</td></tr>
<tr><td>Destroyers</td><td>DL DE DH DF</td><td>fast, all with sonar</td></tr>
<tr><td>Cruisers</td><td>CE CL CA CR CS CH CF</td><td>two squares long; CA and CS have sonar</td></tr>
<tr><td>Battleships</td><td>BC BB BH BF</td><td>two squares long; the heaviest guns and armour</td></tr>
<tr><td>Carriers</td><td>AE AL AA AC AV AH AF</td><td>two squares long; the widest reach, strike at
aircraft; AA also hunts submarines</td></tr>
<tr><td>Aircraft</td><td>FT FL NA NV NL BO BH BS</td><td>based at your ports; fly over land and return
home each turn; NA hunts submarines</td></tr>
<tr><td>Auxiliaries</td><td>XL XS XH</td><td>never fire; repair ships next to them</td></tr>
<tr><td>Port guns</td><td>PL PA PH</td><td>never move; guard the ports</td></tr>
</table>
<p>BH stands both for the heavy battleship and for the heavy bomber; the class of the unit tells them
apart.</p>

<h2 id="options">17. Options and settings</h2>
<p><kbd>F10</kbd> in the main menu or the battle window, or <span class="ui">OPTIONS</span> on the HQ
screen, opens the options window. <span class="ui">OK</span> keeps your choices and uses them at once;
<span class="ui">CANCEL</span> or <kbd>Esc</kbd> leaves everything as it was.</p>
<table>
<tr><th>Option</th><th>What it does</th></tr>
<tr><td class="ui">SOUND EFFECTS</td><td>the sound effects on or off, and their volume in steps of ten per cent</td></tr>
<tr><td class="ui">ANIMATION SPEED</td><td><span class="ui">NORMAL</span>: every move and shot at the game's own
pace; <span class="ui">FAST</span>: moves and shots three times as fast, the phase banners half as long;
<span class="ui">INSTANT</span>: no waiting at all, the enemy's moves are not shown one by one (you see where
his units stand when his phase is over), the last phase banner stays a moment and the turn report waits for
you as always</td></tr>
<tr><td class="ui">WINDOW</td><td>the window's size, as large as fits your screen or a whole multiple of
800 x 600, and full screen (<kbd>F11</kbd> switches it too, and the game remembers it)</td></tr>
<tr><td class="ui">SCORE COLLECTION ADDRESS</td><td>where <span class="ui">SUBMIT YOUR SCORE TO THE WEB</span>
sends your score tables; empty: your mail program asks</td></tr>
</table>
<p>The options are kept in <code>~/.config/thalvane/settings.ini</code> (or
<code>$XDG_CONFIG_HOME/thalvane/settings.ini</code> when that is set), a short text file you may also edit
by hand. A line the game does not understand is skipped with a note on the terminal, never a refusal to
start.</p>

<p class="tip">Good hunting, Commander.</p>
</body>
</html>
)html";

}  // namespace

// Hands out a view of the constant text without copying it. The literal lives as long as the
// program, so callers may keep the view and need not free anything. The view carries its own
// length, which leaves out the literal's closing zero byte; the last character is the line break
// after the closing html tag.
std::string_view help_page() { return kPage; }

// Writes the same constant that help_page returns, so the file and the text in memory come from
// one source and a change to the page needs no second edit. Nothing is filled in or converted on
// the way here: what the literal holds is what is passed on. The path is relative to the data
// tree, and its spelling in lower case has to match whatever opens the page on a file system that
// tells cases apart.
void generate_help_page(const DataTree& tree) { tree.write_text("help/help.htm", kPage); }

}  // namespace thalvane::datagen
