<circle cx="50" cy="36" r="50" fill="url(#glow)"/>
